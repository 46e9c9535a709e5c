#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/null/null_render_backend.h"
#include "engine/ui/text.h"
#include "tests/ui/support/ui_fixture.h"

using namespace engine;

namespace {

// A backend that renders glyphs (as a window's does) and keeps each line it was asked to render.
class LineKeepingBackend : public NullRenderBackend {
public:
    using Asked = std::tuple<std::string, int, int>;  // line, face, size
    std::set<Asked> asked;
    bool IsHeadless() const override { return headless; }
    bool headless = false;

protected:
    TextureId TextTexture(const std::string& line, const TextStyle& style) override {
        asked.insert({line, static_cast<int>(style.font), style.size});
        return NullRenderBackend::TextTexture(line, style);
    }
};

}  // namespace

// A shout pops in and out: its scale runs through many sizes. Preparing the sizes ahead must
// render every line exactly as the draws at those scales will ask for it, so none renders late.
class TextDrawnSizesTest : public UiFixture {
protected:
    GameObject& bubble =
        Rect(*canvasObject, "Bubble", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {420, 150}).gameObject();
    Text& text = bubble.AddComponent<Text>();
    LineKeepingBackend backend;

    // What drawing the text at each of these scales asks the backend for.
    std::set<LineKeepingBackend::Asked> DrawnAtScales(const std::vector<float>& scales) {
        backend.asked.clear();
        UiDrawContext ctx{backend};
        for (float s : scales) {
            bubble.transform().SetLocalScale({s, s, 1});
            text.DrawUi(ctx);
        }
        bubble.transform().SetLocalScale({1, 1, 1});
        return backend.asked;
    }
    using Lines = std::set<LineKeepingBackend::Asked>;
    static Lines Without(const Lines& a, const Lines& b) {
        Lines out;
        for (const auto& x : a)
            if (!b.count(x)) out.insert(x);
        return out;
    }
    static std::string Listed(const Lines& lines) {
        std::string out;
        for (const auto& [line, face, size] : lines)
            out += "'" + line + "' face " + std::to_string(face) + " size " + std::to_string(size) + "; ";
        return out;
    }
};

TEST_F(TextDrawnSizesTest, PreparedSizesAreTheLinesEveryScaleUpToTheLargestDraws) {
    struct Case {
        const char* what;
        std::string text;
        FontStyle font;
        bool bestFit;
    };
    const Case cases[] = {
        {"one bold line", "HOLD ON TIGHT!", FontStyle::Bold, true},
        {"wrapped, with trailing spaces at the break", "FEEL THE THUNDER OF THE STORM RIGHT NOW!",
         FontStyle::Bold, true},
        {"rich runs of both faces on two lines", "<b>BIG</b> one down\nwho's <b>next</b>?  ",
         FontStyle::Regular, false},
    };
    std::vector<float> scales;
    for (float s = 0; s <= 1.1001f; s += 0.01f) scales.push_back(s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        text.SetText(c.text);
        text.font = c.font;
        text.fontSize = 40;
        text.bestFit = c.bestFit;
        text.bestFitMinSize = 10;
        text.bestFitMaxSize = 40;
        const auto drawn = DrawnAtScales(scales);
        ASSERT_FALSE(drawn.empty());
        backend.asked.clear();
        // The bubble's largest scale, under what the canvas scales it by.
        text.PrepareDrawnSizes(backend, 1, text.DrawnSize(canvasObject->transform().lossyScale().y * 1.1f));
        EXPECT_EQ(Listed(Without(drawn, backend.asked)), "") << "drawn, not prepared";
        EXPECT_EQ(Listed(Without(backend.asked, drawn)), "") << "prepared, never drawn";
    }
}

TEST_F(TextDrawnSizesTest, NothingIsPreparedOnAHeadlessBackendOrForAnEmptyText) {
    text.SetText("HOLD ON TIGHT!");
    backend.headless = true;
    text.PrepareDrawnSizes(backend, 1, 40);
    EXPECT_TRUE(backend.asked.empty());
    backend.headless = false;
    text.SetText("");
    text.PrepareDrawnSizes(backend, 1, 40);
    EXPECT_TRUE(backend.asked.empty());
}
