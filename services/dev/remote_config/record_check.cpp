/*
 * Chooses a check by file name: known records must deserialize into their own type, and other
 * names must have the same root element as the packed copy. Both ways report through one optional
 * error text, written only on failure.
 */
#include "services/dev/remote_config/record_check.h"

#include <pugixml.hpp>

#include "core/config/cars_values.h"
#include "core/config/config.h"
#include "core/config/player_values.h"
#include "core/config/serializable_classes.h"
#include "core/config/xml.h"

namespace dev {
namespace {

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

template <class T>
bool Reads(std::string_view text, std::string* error) {
    std::string why;
    bool ok = XML::Deserialize<T>(text, &why).has_value();
    if (!ok && error) *error = why;
    return ok;
}

std::string RootOf(std::string_view text) {
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) return "";
    return doc.document_element().name();
}

}  // namespace

bool ReadsAsRecord(const std::string& fileName, std::string_view text, std::string* error) {
    // The last four characters are dropped unseen: "CarSettings_2.xml" becomes "CarSettings_2".
    // Names of four characters or fewer stay whole.
    std::string base = fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : fileName;
    if (StartsWith(base, "CarSettings_")) return Reads<CarData>(text, error);
    if (StartsWith(base, "CarStartValue_")) return Reads<CarsValues::StartData>(text, error);
    if (base == "PlayerSettings") return Reads<PlayerData>(text, error);
    if (base == "PlayerStartValue") return Reads<PlayerValues::PlayerStartData>(text, error);
    if (base == "shopData") return Reads<SerializableClasses::ShopData>(text, error);
    // Any other record: the packed copy's root, in well-formed XML.
    std::string root = RootOf(text);
    // With no packed copy the wanted root is empty, so the text is refused even when it is
    // well-formed. A text that can't be parsed also has an empty root, which selects the first
    // message.
    auto packed = Config::ResourceText(base);
    std::string want = packed ? RootOf(*packed) : std::string();
    if (root.empty() || want.empty() || root != want) {
        if (error)
            *error = root.empty() ? "not well-formed XML" : "its root <" + root + "> is not the record's";
        return false;
    }
    return true;
}

}  // namespace dev
