/*
 * Turns a marked-up string into a list of spans, each holding text of one look. A single
 * left-to-right scan keeps a bold depth and a stack of colours, and collects plain characters
 * until a valid tag changes the look. StripRichText runs the same parser and joins the pieces, so
 * both agree on what counts as a tag.
 */
#include "engine/ui/rich_text.h"

namespace engine {
namespace {

// Names match exactly, case included; nullopt makes the caller leave the tag in the text.
std::optional<Color> ParseColor(const std::string& v) {
    if (!v.empty() && v[0] == '#') return Color::TryFromHex(v.c_str());
    struct Named {
        const char* name;
        Color c;
    };
    static const Named kNames[] = {{"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}},
                                   {"blue", {0, 0, 1, 1}},       {"white", {1, 1, 1, 1}},
                                   {"black", {0, 0, 0, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
                                   {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}};
    for (const auto& n : kNames)
        if (v == n.name) return n.c;
    return std::nullopt;
}

}  // namespace

std::vector<TextSpan> ParseRichText(const std::string& text) {
    std::vector<TextSpan> out;
    std::vector<Color> colors;
    int bold = 0;
    std::string current;
    // Must run before the bold depth or colour stack changes, since the collected text belongs to
    // the look in force until then. Empty text gives no span, so "<b></b>" leaves nothing.
    auto flush = [&] {
        if (current.empty()) return;
        TextSpan s;
        s.text = std::move(current);
        current.clear();
        if (!colors.empty()) s.color = colors.back();
        s.bold = bold > 0;
        out.push_back(std::move(s));
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t end = text.find('>', i);
            if (end != std::string::npos) {
                std::string tag = text.substr(i + 1, end - i - 1);
                bool handled = true;
                if (tag == "b") {
                    flush();
                    ++bold;
                } else if (tag == "/b" && bold > 0) {
                    flush();
                    --bold;
                } else if (tag.rfind("color=", 0) == 0) {
                    std::string v = tag.substr(6);
                    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
                        v = v.substr(1, v.size() - 2);
                    if (auto c = ParseColor(v)) {
                        flush();
                        colors.push_back(*c);
                    } else {
                        // A bad colour pushes nothing, so a later </color> closes the colour
                        // outside it, or stays as text when there is none.
                        handled = false;
                    }
                } else if (tag == "/color" && !colors.empty()) {
                    flush();
                    colors.pop_back();
                } else {
                    handled = false;
                }
                if (handled) {
                    i = end + 1;
                    continue;
                }
            }
        }
        // A rejected tag gives up just its '<' here and the scan goes on right behind it, so in
        // "<x<b>y" the "<x" stays as text and the <b> still works.
        current += text[i++];
    }
    flush();
    return out;
}

std::string StripRichText(const std::string& text) {
    std::string s;
    for (const auto& span : ParseRichText(text)) s += span.text;
    return s;
}

}  // namespace engine
