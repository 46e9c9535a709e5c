/*
 * Lays text out into lines of same-styled runs, keeps the result and draws it. KeptLayout is the
 * centre: when the text or a setting has changed, ResolveFit picks the font size by trying
 * LayoutAt at several, LayoutAt breaks the text into lines measured from zero, and KeptLayout then
 * cuts and aligns them in the rect. DrawUi, PrepareDrawnSizes and DrawnSize read that kept layout.
 * Enabled texts sit in one shared list, through which RelocalizeAll reaches them.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/render/render_backend.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

std::vector<Text*>& LiveTexts() {
    static std::vector<Text*> list;
    return list;
}
Text::Localizer& TheLocalizer() {
    static Text::Localizer l;
    return l;
}

TextSize Measure(const std::string& s, FontStyle font, int size) {
    return UiSystem::MeasureText(s, TextStyle{font, size});
}

// Words and the spaces after them, so wrapping can break between them.
struct Piece {
    std::string text;
    size_t span;
    bool newline = false;
};

// A piece never crosses a span, so it has one style, and its span index says which. The text "a
// b\nc" gives "a ", "b", an empty newline piece and "c".
std::vector<Piece> Split(const std::vector<TextSpan>& spans) {
    std::vector<Piece> out;
    for (size_t si = 0; si < spans.size(); ++si) {
        const std::string& t = spans[si].text;
        std::string word;
        for (size_t i = 0; i < t.size(); ++i) {
            char ch = t[i];
            if (ch == '\n') {
                if (!word.empty()) out.push_back({word, si});
                word.clear();
                out.push_back({"", si, true});
            } else if (ch == ' ') {
                word += ch;
                out.push_back({word, si});
                word.clear();
            } else {
                word += ch;
            }
        }
        if (!word.empty()) out.push_back({word, si});
    }
    return out;
}

// The pixel size a laid-out font size is drawn at under an overall scale.
int PixelSize(int fontSize, float scale) {
    return std::max(1, static_cast<int>(std::lround(fontSize * scale)));
}
}  // namespace

void Text::SetLocalizer(Localizer localizer) { TheLocalizer() = std::move(localizer); }
const Text::Localizer& Text::localizer() { return TheLocalizer(); }

void Text::RelocalizeAll() {
    // A copy, as a localiser that enables or disables a text would change the list under the loop.
    auto snapshot = LiveTexts();
    for (Text* t : snapshot) t->ApplyLocalization();
}

void Text::SetLocalizationKey(std::string key) {
    key_ = std::move(key);
    ApplyLocalization();
}

void Text::ApplyLocalization() {
    // Calling an empty std::function would throw, so without a localiser the text stays as it is.
    if (key_.empty() || !TheLocalizer()) return;
    if (auto s = TheLocalizer()(key_)) text_ = *s;
}

void Text::OnEnable() {
    LiveTexts().push_back(this);
    ApplyLocalization();
}

void Text::OnDisable() {
    auto& l = LiveTexts();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

// A wrapWidth of 0 means no wrapping. Run positions count from the line's own left edge;
// KeptLayout moves them into the rect.
Text::Layout Text::LayoutAt(int size, float wrapWidth) const {
    Layout layout;
    layout.fontSize = size;
    std::vector<TextSpan> spans =
        richText ? ParseRichText(text_) : std::vector<TextSpan>{TextSpan{text_, {}, false}};
    TextSize m = Measure("Ag", font, size);
    // Where the measurement gives no line height, size * 1.17 stands in: 42.12 for size 36 at
    // lineSpacing 1.
    layout.lineHeight = (m.lineHeight > 0 ? m.lineHeight : size * 1.17f) * lineSpacing;
    bool wrap = horizontalOverflow == HorizontalOverflow::Wrap && wrapWidth > 0;

    // Starting with one line gives empty text the height of a line.
    std::vector<Line> lines(1);
    auto widthOf = [&](const std::string& s, bool bold) {
        return Measure(s, bold || font == FontStyle::Bold ? FontStyle::Bold : FontStyle::Regular, size).width;
    };
    auto trailingSpace = [&](const Line& line) {
        if (line.runs.empty()) return 0.0f;
        const Run& r = line.runs.back();
        if (r.text.empty() || r.text.back() != ' ') return 0.0f;
        return r.width - widthOf(r.text.substr(0, r.text.size() - 1), r.bold);
    };
    for (const Piece& p : Split(spans)) {
        if (p.newline) {
            lines.emplace_back();
            continue;
        }
        const TextSpan& span = spans[p.span];
        bool bold = span.bold;
        float w = widthOf(p.text, bold);
        Line* line = &lines.back();
        std::string visible = p.text;
        while (!visible.empty() && visible.back() == ' ') visible.pop_back();
        // A word is tested without its trailing space: with 60 taken of 100, a word of 38 plus a
        // space of 6 still fits, at 98.
        float visibleW = visible.size() == p.text.size() ? w : widthOf(visible, bold);
        // The first word of a line is placed even when too wide, or it would leave an empty line
        // before it; the 0.01 absorbs float rounding.
        if (wrap && !line->runs.empty() && line->width + visibleW > wrapWidth + 0.01f) {
            line->width -= trailingSpace(*line);
            lines.emplace_back();
            // Taken again, since emplace_back may have moved the lines.
            line = &lines.back();
        }
        Color c = span.color.value_or(color);
        // Joined text is measured as a whole, as kerning can make its width differ from the sum of
        // its pieces.
        if (!line->runs.empty() && line->runs.back().bold == bold && line->runs.back().color == c) {
            Run& r = line->runs.back();
            r.text += p.text;
            r.width = widthOf(r.text, bold);
            line->width = r.x + r.width;
        } else {
            line->runs.push_back({p.text, c, bold, line->width, w});
            line->width += w;
        }
    }
    float widest = 0;
    for (Line& l : lines) {
        l.width -= trailingSpace(l);
        widest = std::max(widest, l.width);
    }
    layout.lines = std::move(lines);
    layout.size = {widest, layout.lineHeight * static_cast<float>(layout.lines.size())};
    return layout;
}

int Text::ResolvedFontSize() const { return ResolveFit().size; }

Text::Fit Text::ResolveFit() const {
    if (!bestFit) return {fontSize, true};
    Rect r = rectTransform().rect();
    int lo = std::max(1, bestFitMinSize), hi = std::max(lo, bestFitMaxSize);
    auto fitsAt = [&](int s, float wrapWidth) {
        Layout l = LayoutAt(s, wrapWidth);
        return l.size.x <= r.width + 0.01f && l.size.y <= r.height + 0.01f;
    };
    // A binary search, resting on a text that fits at one size also fitting at the smaller ones.
    // mid rounds up: with 10 and 11 left it tries 11, where rounding down would try 10 for ever.
    auto largestFitting = [&](float wrapWidth) -> std::optional<int> {
        int low = lo, high = hi;
        if (!fitsAt(low, wrapWidth)) return std::nullopt;
        while (low < high) {
            int mid = (low + high + 1) / 2;
            if (fitsAt(mid, wrapWidth))
                low = mid;
            else
                high = mid - 1;
        }
        return low;
    };
    if (bestFitKeepsLines)
        if (auto unwrapped = largestFitting(0)) return {*unwrapped, false};
    // With no size fitting, the smallest is used and verticalOverflow decides about the excess
    // height.
    return {largestFitting(r.width).value_or(lo), true};
}

// Filled by position, so the order must match LayoutKey. A new setting that alters the layout has
// to be added to both, or a stale layout is kept.
Text::LayoutKey Text::KeyNow(const Rect& r) const {
    return {font,
            fontSize,
            static_cast<int>(alignment),
            bestFitMinSize,
            bestFitMaxSize,
            static_cast<int>(horizontalOverflow),
            static_cast<int>(verticalOverflow),
            bestFit,
            bestFitKeepsLines,
            richText,
            lineSpacing,
            color,
            r.width,
            r.height};
}

Text::Layout Text::ComputeLayout() const { return KeptLayout(); }

// The reference points at cached_, which the next recomputation overwrites, so callers should use
// it at once and not store it.
const Text::Layout& Text::KeptLayout() const {
    const Rect r = rectTransform().rect();
    LayoutKey key = KeyNow(r);
    // The text is compared in place: a key holding it would copy it at each look.
    if (cachedKey_ && *cachedKey_ == key && cachedText_ == text_) return cached_;
    const Fit fit = ResolveFit();
    Layout l = LayoutAt(fit.size, fit.wraps ? r.width : 0);
    if (verticalOverflow == VerticalOverflow::Truncate && l.lineHeight > 0) {
        // Counts whole lines: a height of 100 at 42.12 a line holds 2. At least one stays, even in
        // a rect too low for it.
        size_t fit = std::max<size_t>(1, static_cast<size_t>(std::floor(r.height / l.lineHeight + 0.01f)));
        if (l.lines.size() > fit) {
            l.lines.resize(fit);
            l.size.y = l.lineHeight * static_cast<float>(fit);
            float widest = 0;
            for (auto& line : l.lines) widest = std::max(widest, line.width);
            l.size.x = widest;
        }
    }
    float ax = AnchorX(alignment), ay = AnchorYFromTop(alignment);
    // y grows upward. With ay 0 the block hangs from the rect's top edge, with 1 it rests on the
    // bottom; ax works alike, but for each line by its own width.
    float top = r.yMax() - (r.height - l.size.y) * ay;
    for (size_t i = 0; i < l.lines.size(); ++i) {
        Line& line = l.lines[i];
        float left = r.x + (r.width - line.width) * ax;
        for (Run& run : line.runs) run.x += left;
        line.baselineBottom = top - l.lineHeight * static_cast<float>(i + 1);
    }
    cachedKey_ = key;
    cachedText_ = text_;
    cached_ = std::move(l);
    return cached_;
}

// Ignores the rect and best fit, so a rect sized from this result doesn't change the result in
// turn.
Vec2 Text::PreferredSize() const {
    Layout l = LayoutAt(fontSize, 0);
    return l.size;
}

TextStyle Text::RunStyle(const Run& run, int px) const {
    return {run.bold || font == FontStyle::Bold ? FontStyle::Bold : FontStyle::Regular, px};
}

int Text::DrawnSize(float scale) const { return PixelSize(KeptLayout().fontSize, scale); }

void Text::PrepareDrawnSizes(RenderBackend& backend, int smallest, int largest) const {
    if (text_.empty() || backend.IsHeadless()) return;
    const Layout& l = KeptLayout();
    for (int px = std::max(1, smallest); px <= largest; ++px)
        for (const Line& line : l.lines)
            for (const Run& run : line.runs) {
                // As DrawUi draws it: without its trailing spaces, one texture per line of it.
                size_t end = run.text.find_last_not_of(' ');
                if (end == std::string::npos) continue;
                const TextStyle style = RunStyle(run, px);
                for (size_t start = 0; start <= end;) {
                    // Without a newline, find gives npos and the minimum makes that end + 1, just
                    // past the last visible character.
                    size_t nl = std::min(run.text.find('\n', start), end + 1);
                    if (nl > start) backend.LineTexture(run.text.substr(start, nl - start), style);
                    start = nl + 1;
                }
            }
}

void Text::DrawUi(UiDrawContext& ctx) {
    if (text_.empty()) return;
    const Layout& l = KeptLayout();
    const Transform& t = gameObject().transform();
    const int px = PixelSize(l.fontSize, t.lossyScale().y);
    float groupAlpha = ctx.alpha * color.a * transitionTint.a;
    Vec2 right = t.TransformDirection({1, 0});
    // Each run is drawn turned as its parents are (about its own lower-left corner).
    float turn = std::remainder(t.rotation(), 360.0f);
    // An angle of 359.9999 has become -0.0001 by here; such rounding leftovers count as unturned.
    if (std::fabs(turn) < 0.001f) turn = 0;
    for (const Line& line : l.lines) {
        if (line.runs.empty()) continue;
        // Runs follow one another at the drawn size's own widths, so they join without gaps.
        Vec2 pen = t.TransformPoint({line.runs.front().x, line.baselineBottom, 0}).xy();
        for (const Run& run : line.runs) {
            const TextStyle style = RunStyle(run, px);
            // Measured with its trailing spaces and even when nothing is drawn, so the next run
            // still starts in its right place.
            float advance = ctx.backend.MeasureText(run.text, style).width;
            Color c = run.color * transitionTint;
            // groupAlpha already holds color.a, so a run in the text's own colour adds only 1: at
            // alpha 0.5 it is drawn at 0.5, not 0.25.
            c.a = (run.color == color ? 1.0f : run.color.a) * groupAlpha;
            // Drawn without its trailing spaces (a copy only when it has some).
            if (c.a > 0.001f && !run.text.empty()) {
                if (run.text.back() != ' ') {
                    ctx.backend.DrawText(run.text, pen, style, c, 0, turn);
                } else {
                    std::string s = run.text;
                    while (!s.empty() && s.back() == ' ') s.pop_back();
                    if (!s.empty()) ctx.backend.DrawText(s, pen, style, c, 0, turn);
                }
            }
            pen += right * advance;
        }
    }
}

}  // namespace engine
