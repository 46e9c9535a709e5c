/*
 * Does the template-free work behind the XML class. For writing, BeginDocument builds the
 * declaration and root, the record's values are added below it, and DocumentText turns the tree
 * into text. For reading, OpenDocument parses and checks the root, then Problem collects
 * unreadable values in the ReadContext while the fields are read, and ReportProblems logs them at
 * the end. Line numbers come from node offsets, so the context's source must be the same text that
 * was parsed.
 */
#include "core/config/xml.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace xml {
namespace {

// parse_ws_pcdata_single keeps text made only of blanks when it is an element's sole child, so a
// string of spaces survives a round trip. parse_eol is left out, so carriage returns are not
// turned into line feeds.
constexpr unsigned kParseFlags =
    (pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute | pugi::parse_ws_pcdata_single);

int LineAt(std::string_view source, ptrdiff_t offset) {
    if (offset < 0 || source.empty()) return 0;
    size_t end = std::min(static_cast<size_t>(offset), source.size());
    return 1 + static_cast<int>(std::count(source.begin(), source.begin() + end, '\n'));
}

// Climbs from the node and puts each parent's name in front, stopping at the document node, which
// is not an element: "GameData/packs/PackData".
std::string PathOf(pugi::xml_node node) {
    std::string path;
    for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent())
        path = path.empty() ? std::string(n.name()) : std::string(n.name()) + "/" + path;
    return path;
}

// Appends, because pugixml may deliver the output in several chunks.
struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

}  // namespace

int ReadContext::LineOf(ptrdiff_t offset) {
    if (offset < 0 || source.empty()) return 0;
    if (lineStarts_.empty()) {
        lineStarts_.push_back(0);
        for (size_t i = 0; i < source.size(); ++i)
            if (source[i] == '\n') lineStarts_.push_back(i + 1);
    }
    size_t at = std::min(static_cast<size_t>(offset), source.size());
    auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), at);
    return static_cast<int>(it - lineStarts_.begin());
}

// Only records the message; the caller must leave the value untouched for "the default is kept" to
// be true. The line is left out when LineOf gives 0.
void ReadContext::Problem(pugi::xml_node node, std::string_view what) {
    std::string line;
    if (int n = LineOf(node.offset_debug()); n > 0) line = "line " + std::to_string(n) + ", ";
    problems.push_back(line + PathOf(node) + ": " + std::string(what) + "; the default is kept");
}

// Compares the name after the last colon, so the prefix doesn't matter. The first match decides,
// and nil="false" counts as not nil.
bool IsNil(pugi::xml_node node) {
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const char* name = a.name();
        const char* colon = std::strrchr(name, ':');
        const char* local = colon ? colon + 1 : name;
        if (std::strcmp(local, "nil") == 0) return a.as_bool();
    }
    return false;
}

// The xsi prefix is bound on the root by BeginDocument, so the node must belong to a document
// begun there.
void SetNil(pugi::xml_node node) { node.append_attribute("xsi:nil") = "true"; }

// Joins the element's own text and CDATA pieces, since a skipped comment can split them: "12<!-- x
// -->34" reads as "1234". Text of child elements is not included.
std::string TextOf(pugi::xml_node node) {
    std::string text;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) text += c.value();
    return text;
}

// Adds a text node and doesn't replace one, so call it once per element.
void SetText(pugi::xml_node node, std::string_view text) {
    if (text.empty()) return;  // an empty string is an empty element
    std::string clean = CleanText(text);
    if (clean.size() != text.size() || clean != text)
        engine::Log::Warning("XML record: the text of <" + std::string(node.name()) +
                             "> holds characters XML can't; they are written as U+FFFD");
    node.append_child(pugi::node_pcdata).set_value(clean.c_str());
}

// The returned node belongs to doc and is valid only while doc lives.
pugi::xml_node BeginDocument(pugi::xml_document& doc, const std::string& rootName) {
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child(rootName.c_str());
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    return root;
}

std::string DocumentText(const pugi::xml_document& doc) {
    StringWriter writer;
    doc.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    // A carriage return in element text is written raw, and any reader but ours would turn it into a
    // line feed: it is written as a character reference instead. (Attributes have it escaped already
    // and the layout uses line feeds only, so every raw one is element text.)
    if (writer.text.find('\r') == std::string::npos) return std::move(writer.text);
    std::string text;
    // Each carriage return grows from one character to five, so the 16 spare bytes cover four of
    // them before the string has to grow.
    text.reserve(writer.text.size() + 16);
    for (char c : writer.text) {
        if (c == '\r')
            text += "&#13;";
        else
            text += c;
    }
    return text;
}

// Checks in order that the text parses, that the root has the expected name and that it is not
// nil, so the first failure is the one reported. error may be null. The result points into doc,
// which must outlive it.
pugi::xml_node OpenDocument(pugi::xml_document& doc, std::string_view text, const std::string& rootName,
                            std::string* error) {
    pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), kParseFlags, pugi::encoding_auto);
    if (!result) {
        if (error)
            *error = "not well-formed XML (line " + std::to_string(LineAt(text, result.offset)) + ": " +
                     result.description() + ")";
        return {};
    }
    pugi::xml_node root = doc.document_element();
    if (!root || rootName != root.name()) {
        if (error)
            *error =
                "the root element is '" + std::string(root ? root.name() : "") + "', not '" + rootName + "'";
        return {};
    }
    if (IsNil(root)) {
        if (error) *error = "the record '" + rootName + "' is nil";
        return {};
    }
    return root;
}

void ReportProblems(const ReadContext& ctx, std::string_view source) {
    // A record full of bad values says so in a bounded number of lines.
    constexpr size_t kMaxReported = 20;
    std::string name(source.empty() ? "XML record" : source);
    for (size_t i = 0; i < ctx.problems.size() && i < kMaxReported; ++i)
        engine::Log::Warning(name + ": " + ctx.problems[i]);
    // With 25 problems, 20 are logged one by one and this line reports the other 5.
    if (ctx.problems.size() > kMaxReported)
        engine::Log::Warning(name + ": " + std::to_string(ctx.problems.size() - kMaxReported) +
                             " more values can't be read; their defaults are kept");
}

}  // namespace xml
