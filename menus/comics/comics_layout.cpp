/*
 * Turns a comic's JSON text into a ComicsLayout, field by field, over the defaults of the structs.
 * LoadComicsLayout fetches the text and ParseComicsLayout walks pages, panels and bubbles. The
 * small readers take the current value as their fallback, so a missing key changes nothing.
 * Problems in the document's structure are logged and parsing goes on with what is left.
 */
#include "menus/comics/comics_layout.h"

#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"

using engine::Color;
using engine::Vec2;
using json = nlohmann::json;

namespace {

// The key is tested first because operator[] on a const json must not be given a missing key.
// Anything but an array of exactly two numbers gives the whole fallback, never a mix of the two.
Vec2 ReadVec2(const json& o, const char* key, Vec2 fallback) {
    if (!o.contains(key)) return fallback;
    const json& v = o[key];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return fallback;
    return {engine::JsonAs<float>(v[0]).value_or(0.0f), engine::JsonAs<float>(v[1]).value_or(0.0f)};
}

Color ReadColor(const json& o, const char* key, Color fallback) {
    if (!o.contains(key) || !o[key].is_string()) return fallback;
    return Color::FromHex(o[key].get<std::string>().c_str());
}

template <class T>
T ReadValue(const json& o, const char* key, T fallback) {
    return engine::JsonGet<T>(o, key, fallback);
}

// def comes in by value, already holding the defaults, so an entry with only "size" keeps the
// default position, sprite and label.
ComicsButtonDef ReadButton(const json& o, ComicsButtonDef def) {
    if (!o.is_object()) return def;
    def.position = ReadVec2(o, "position", def.position);
    def.size = ReadVec2(o, "size", def.size);
    def.sprite = ReadValue(o, "sprite", def.sprite);
    def.labelKey = ReadValue(o, "labelKey", def.labelKey);
    def.labelSize = ReadValue(o, "labelSize", def.labelSize);
    return def;
}

ComicsBubbleDef ReadBubble(const json& o) {
    ComicsBubbleDef b;
    b.sprite = ReadValue(o, "sprite", b.sprite);
    b.position = ReadVec2(o, "position", b.position);
    b.size = ReadVec2(o, "size", b.size);
    b.key = ReadValue(o, "key", b.key);
    b.textPosition = ReadVec2(o, "textPosition", b.textPosition);
    // Must follow the read of size, since the fallback is 80 % of it: a 400×200 bubble gives its
    // words 320×160.
    b.textSize = ReadVec2(o, "textSize", b.size * 0.8f);
    b.fontSize = ReadValue(o, "fontSize", b.fontSize);
    b.bold = ReadValue(o, "bold", b.bold);
    b.color = ReadColor(o, "color", b.color);
    return b;
}

}  // namespace

ComicsLayout ParseComicsLayout(const std::string& text, const std::string& resource) {
    ComicsLayout layout;
    // A parse failure comes back as a discarded value, not as an exception, and takes the same way
    // out as a document that is not an object.
    json doc = engine::ParseJsonOrDiscarded(text);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Warning(resource + ": not a JSON object; the comic has no panels");
        return layout;
    }
    layout.backdrop = ReadValue(doc, "backdrop", layout.backdrop);
    layout.background = ReadColor(doc, "background", layout.background);
    layout.speed = ReadValue(doc, "speed", layout.speed);
    if (doc.contains("button")) layout.button = ReadButton(doc["button"], layout.button);
    if (doc.contains("firstButton")) layout.firstButton = ReadButton(doc["firstButton"], layout.firstButton);
    if (!doc.contains("pages") || !doc["pages"].is_array()) {
        engine::Log::Warning(resource + ": no \"pages\" list; the comic has no panels");
        return layout;
    }
    const json& pages = doc["pages"];
    for (size_t p = 0; p < pages.size(); ++p) {
        // The page is added before its content is checked, so a bad entry still holds its place:
        // if pages[0] is unusable, pages[1] stays at index 1, where the final comic looks for its
        // second page.
        auto& page = layout.pages.emplace_back();
        // A page without the key yields a null json, which fails the array test below. The
        // reference keeps the temporary alive for the loop body.
        const json& panels =
            pages[p].is_object() && pages[p].contains("panels") ? pages[p]["panels"] : json();
        if (!panels.is_array()) {
            engine::Log::Warning(resource + ": pages[" + std::to_string(p) +
                                 "] has no \"panels\" list; left empty");
            continue;
        }
        // A skipped entry leaves no gap: of three entries with a bad middle one, two panels
        // remain, at indexes 0 and 1.
        for (size_t i = 0; i < panels.size(); ++i) {
            const json& o = panels[i];
            if (!o.is_object()) {
                engine::Log::Warning(resource + ": pages[" + std::to_string(p) + "].panels[" +
                                     std::to_string(i) + "] is not an object; skipped");
                continue;
            }
            ComicsPanelDef panel;
            panel.art = ReadValue(o, "art", panel.art);
            panel.position = ReadVec2(o, "position", panel.position);
            panel.size = ReadVec2(o, "size", panel.size);
            // Bubbles are optional, so a missing list or an entry that is not an object is passed
            // over without a log line.
            if (o.contains("bubbles") && o["bubbles"].is_array())
                for (const json& b : o["bubbles"])
                    if (b.is_object()) panel.bubbles.push_back(ReadBubble(b));
            page.push_back(std::move(panel));
        }
    }
    return layout;
}

ComicsLayout LoadComicsLayout(const std::string& resource) {
    auto text = engine::Resources::LoadText(resource);
    if (!text) {
        engine::Log::Warning(resource + ": missing; the comic has no panels");
        return {};
    }
    return ParseComicsLayout(*text, resource);
}
