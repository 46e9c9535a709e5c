// A pop-in's text (Bob's bubble, the wave and boss banners) is prepared at every size its clips
// draw it at, so none renders while it plays.
#include "hud/pop_in_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "engine/anim/animation_player.h"
#include "engine/anim/clip.h"
#include "engine/data/resources.h"
#include "engine/platform/null/null_render_backend.h"
#include "engine/ui/text.h"
#include "tests/ui/support/ui_fixture.h"

using namespace engine;

namespace {

// Renders glyphs, as a window's backend does, and keeps each line it was asked to render.
class LineKeepingBackend : public NullRenderBackend {
public:
    // A set, so asking again for the same line and size changes nothing, and two backends can be
    // compared whatever the order or number of their requests.
    std::set<std::tuple<std::string, int>> asked;  // line, size
    bool IsHeadless() const override { return false; }

protected:
    TextureId TextTexture(const std::string& line, const TextStyle& style) override {
        asked.insert({line, style.size});
        return NullRenderBackend::TextTexture(line, style);
    }
};

class PopInTextTest : public UiFixture {
protected:
    // The clips come from the real content folder. The library is cleared here and again in
    // TearDown, so no clip loaded under one root is still held under another.
    void SetUp() override {
        previous_ = Resources::Root();
        Resources::SetRoot(std::filesystem::path(DROVIK_SOURCE_DIR) / "content");
        ClipLibrary::Clear();
    }
    void TearDown() override {
        ClipLibrary::Clear();
        Resources::SetRoot(previous_);
    }
    std::filesystem::path previous_;
};

TEST_F(PopInTextTest, EverySizeTheClipsDrawTheTextAtIsPreparedAndNoOther) {
    // The scales multiply down the tree from holder to popping piece to frame to text. With the
    // font at 80, the wave banner's holder makes it 64 and the boss banner's frame makes it 60,
    // before the clip's own scale; the bubble's peak of 1.1 gives 88.
    struct Case {
        const char* what;
        std::vector<const char*> clips;
        float holderScale;  // of what the popping piece sits in
        float textScale;    // of a piece between the popping one and the text
    };
    const Case cases[] = {
        {"the bubble: grows, overshoots, shrinks to nothing", {"ShowShoutAnim", "HideShoutAnim"}, 1, 1},
        {"the wave banner, in a scaled holder", {"countDown_1"}, 0.8f, 1},
        {"the boss banner, its text in a scaled frame", {"bossFight"}, 1, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& holder =
            Rect(*canvasObject, "Holder", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 200}).gameObject();
        holder.transform().SetLocalScale({c.holderScale, c.holderScale, 1});
        GameObject& popping =
            Rect(holder, "Banner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 170}).gameObject();
        GameObject& frame =
            Rect(popping, "Frame", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 120}).gameObject();
        frame.transform().SetLocalScale({c.textScale, c.textScale, 1});
        Text& text = Rect(frame, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {620, 110})
                         .gameObject()
                         .AddComponent<Text>();
        text.SetText("NEW WAVE!");
        text.font = FontStyle::Bold;
        text.fontSize = 80;
        auto& player = popping.AddComponent<AnimationPlayer>();
        // The clock is moved by hand below, so the player must not start by itself.
        player.playAutomatically = false;
        for (const char* clip : c.clips) player.AddClip(clip);

        LineKeepingBackend drawn;
        UiDrawContext ctx{drawn};
        for (const char* clip : c.clips) {
            player.Play(clip);
            // Steps of 2 ms are much finer than a frame, so sizes passed through quickly are met
            // too. The extra 0.001 keeps float error from losing the clip's last moment.
            for (float t = 0; t <= player.Length(clip) + 0.001f; t += 0.002f) {
                player.SetTime(t);
                player.Sample();
                text.DrawUi(ctx);
            }
        }
        LineKeepingBackend prepared;
        // Called with the player left at the end of its last clip, so the sizes must come from the
        // clips and not from the piece's present scale.
        pop_in_text::PrepareSizes(prepared, text, popping, player);
        // Equality fails both ways: a missing size would render during play, an extra one would be
        // prepared for nothing.
        EXPECT_EQ(prepared.asked, drawn.asked);
        world.Destroy(&holder);
    }
}

// The range covers every clip added, with none of them played: the first clip gives 0.2 to 1.1,
// and adding the second lowers the minimum to 0 while the maximum stays. The values compare
// exactly because they are the keys themselves.
TEST_F(PopInTextTest, TheClipsScaleRangeIsTheirKeysExtremesOrOneWhenNothingScales) {
    GameObject& o = world.CreateObject("Piece");
    auto& player = o.AddComponent<AnimationPlayer>();
    player.playAutomatically = false;
    EXPECT_EQ(pop_in_text::ClipScaleRange(player), std::make_pair(1.0f, 1.0f));
    player.AddClip("ShowShoutAnim");
    EXPECT_EQ(pop_in_text::ClipScaleRange(player), std::make_pair(0.2f, 1.1f));
    player.AddClip("HideShoutAnim");
    EXPECT_EQ(pop_in_text::ClipScaleRange(player), std::make_pair(0.0f, 1.1f));
}

}  // namespace
