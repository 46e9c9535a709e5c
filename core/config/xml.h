#pragma once
// Conversion of records to and from their XML text (the form of xml_fields.h):
//
//   <?xml version="1.0" encoding="utf-8"?>
//   <Game xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
//     <testDrivebike>true</testDrivebike>
//     ...
//
// The root is the record's XML name, or "ArrayOf" and the element name for an array.
#include <optional>
#include <string>
#include <string_view>

#include "core/config/xml_fields.h"

namespace xml {

// The parts of XML that need no template.
pugi::xml_node BeginDocument(pugi::xml_document& doc, const std::string& rootName);
std::string DocumentText(const pugi::xml_document& doc);
// Parses `text` and checks the root. On failure returns an empty node and fills `error`.
pugi::xml_node OpenDocument(pugi::xml_document& doc, std::string_view text, const std::string& rootName,
                            std::string* error);
void ReportProblems(const ReadContext& ctx, std::string_view source);

template <class T>
std::string RootName() {
    if constexpr (Record<T>)
        return std::string(T::kXmlName);
    else
        return Value<T>::ElementName();
}

}  // namespace xml

class XML {
public:
    template <class T>
    static std::string Serialize(const T& details) {
        pugi::xml_document doc;
        pugi::xml_node root = xml::BeginDocument(doc, xml::RootName<T>());
        xml::Value<T>::Write(root, details);
        return xml::DocumentText(doc);
    }

    // Reads `details` over `target`, which holds the defaults on entry. False, with `error` set and
    // `target` unchanged, when the text is not well-formed XML, its root is not the type's, or the
    // root is nil. Values that can't be read keep their defaults and are logged naming `source`;
    // `unreadValues` (when given) receives how many there were.
    template <class T>
    static bool DeserializeInto(std::string_view details, T& target, std::string* error = nullptr,
                                std::string_view source = {}, size_t* unreadValues = nullptr) {
        pugi::xml_document doc;
        pugi::xml_node root = xml::OpenDocument(doc, details, xml::RootName<T>(), error);
        if (!root) return false;
        xml::ReadContext ctx;
        ctx.source = details;
        xml::Value<T>::Read(root, target, ctx, xml::kNoFlags);
        xml::ReportProblems(ctx, source);
        if (unreadValues) *unreadValues = ctx.problems.size();
        return true;
    }

    // A new record made with its defaults and read from the text; nothing on failure (see above).
    template <class T>
    static std::optional<T> Deserialize(std::string_view details, std::string* error = nullptr,
                                        std::string_view source = {}) {
        T value{};
        if (!DeserializeInto(details, value, error, source)) return std::nullopt;
        return value;
    }
};
