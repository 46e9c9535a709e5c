#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/render_types.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_types.h"

namespace engine {

// Text in a UI rectangle: DejaVu Sans or Sans Bold at a size in canvas units, aligned in the
// rect, wrapped at its width, optionally shrunk or grown to fit (best fit), with the rich-text
// subset of rich_text.h. A localisation key, when set, gives the text from the installed
// localiser, and is applied again whenever the language changes (RelocalizeAll) or the text is
// enabled.
class Text : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    FontStyle font = FontStyle::Regular;
    int fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 60;
    // With best fit: the text keeps its own lines (no wrapping) at the largest size that fits so,
    // and wraps only when it fits no other way, even at the smallest size. Short labels such as a
    // button's read better on one smaller line than broken in two.
    bool bestFitKeepsLines = false;
    bool richText = true;
    float lineSpacing = 1;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;

    Text() { raycastTarget = false; }

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // Localisation: the key's text replaces the text now and at each language change.
    const std::string& localizationKey() const { return key_; }
    void SetLocalizationKey(std::string key);
    void ApplyLocalization();
    // key -> text, or nothing when the key is unknown (the text then keeps what it had).
    using Localizer = std::function<std::optional<std::string>(const std::string& key)>;
    static void SetLocalizer(Localizer localizer);
    static const Localizer& localizer();
    static void RelocalizeAll();

    // The laid-out text in local space (origin at the rect's pivot).
    struct Run {
        std::string text;
        Color color;
        bool bold = false;
        float x = 0;  // left edge
        float width = 0;
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0;
        float baselineBottom = 0;  // bottom of the line's box
    };
    struct Layout {
        std::vector<Line> lines;
        int fontSize = 0;
        float lineHeight = 0;
        Vec2 size;  // of the text block
    };
    Layout ComputeLayout() const;
    // The font size used after best fit.
    int ResolvedFontSize() const;
    // Width of the unwrapped text and height of its lines at fontSize.
    Vec2 PreferredSize() const;

    // The pixel size DrawUi draws the text at under this overall scale (its lossy scale).
    int DrawnSize(float scale) const;
    // Has the backend render the text's lines now at every drawn size from `smallest` to
    // `largest`, as DrawUi would ask for them: a text that grows and shrinks through many sizes
    // (a pop-in) then finds each one ready instead of rendering its glyphs in the frame that first
    // shows it. Nothing on a headless backend, which renders no glyphs.
    void PrepareDrawnSizes(RenderBackend& backend, int smallest, int largest) const;

    void DrawUi(UiDrawContext& context) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Layout LayoutAt(int size, float wrapWidth) const;
    struct Fit {
        int size;
        bool wraps;
    };
    Fit ResolveFit() const;
    // Everything a layout depends on beside the text itself; the last layout is kept until the
    // text or one of these changes.
    struct LayoutKey {
        FontStyle font;
        int fontSize, alignment, minSize, maxSize, hOverflow, vOverflow;
        bool bestFit, keepsLines, rich;
        float lineSpacing;
        Color color;
        float width, height;
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey KeyNow(const Rect& r) const;  // r: its rect now
    // The layout, kept until what it depends on changes.
    const Layout& KeptLayout() const;
    // The face and pixel size a run is drawn in (and prepared in) at `px`.
    TextStyle RunStyle(const Run& run, int px) const;
    std::string text_;
    std::string key_;
    mutable std::optional<LayoutKey> cachedKey_;
    mutable std::string cachedText_;  // the text the kept layout was made of
    mutable Layout cached_;
};

}  // namespace engine
