/*
 * Checks that a DrawRecorder reused over many frames records each one just as a new recorder
 * would. Busy and Quiet issue fixed sequences of draw calls, and the test plays a mix of them into
 * one long-lived recorder and, for each frame, into a fresh one. Both wrap the same null backend,
 * so texture ids agree, and ExpectSameLayers compares the recorded layers field by field.
 */
#include "engine/render/draw_recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/null/null_render_backend.h"

using namespace engine;

namespace {

// A recorder keeps its layers' storage from frame to frame. Whatever frames came before, a frame
// must be recorded exactly as by a recorder that recorded nothing before it.
class DrawRecorderTest : public ::testing::Test {
protected:
    NullRenderBackend real;
    TextureId picture = 0, target = 0;

    void SetUp() override {
        picture = real.Texture("gallery/sun");
        target = real.CreateRenderTarget(64, 64, false);
    }

    // Several layers: a clear, fills, a clipped picture, a layer started while a render target is
    // set, turned and flipped pictures, geometry and lines.
    void Busy(RenderBackend& b) const {
        b.Clear(Color::Black());
        b.FillRect({100, 100, 50, 50}, {1, 0, 0, 1});
        b.DrawTexture(picture, {0, 0, 32, 32}, {0, 0, 1280, 720}, Color::White(), 0, {}, false, false);
        b.LayerBreak();
        const Rect clip{200, 200, 300, 100};
        b.SetClipRect(&clip);
        b.DrawTexture(picture, {0, 0, 32, 32}, {250, 180, 64, 64}, {1, 1, 1, 0.5f}, 0, {}, false, false);
        b.LayerBreak();
        // The clip set before the break is still in force here, so this layer begins clipped. The
        // pivot is the picture's centre: 260 + 32 and 190 + 32.
        b.DrawTexture(picture, {0, 0, 32, 32}, {260, 190, 64, 64}, Color::White(), 30, {292, 222}, true,
                      false);
        b.SetClipRect(nullptr);
        // The target is set only around the break, so the new layer starts under it while the quad
        // that follows is drawn with target 0.
        b.SetRenderTarget(target);
        b.LayerBreak();
        b.SetRenderTarget(0);
        const Vertex quad[4] = {{{600, 300}, Color::White(), {0, 0}},
                                {{700, 300}, Color::White(), {1, 0}},
                                {{700, 400}, Color::White(), {1, 1}},
                                {{600, 400}, Color::White(), {0, 1}}};
        const int corners[6] = {0, 1, 2, 0, 2, 3};
        b.DrawGeometry(picture, quad, 4, corners, 6, true);
        b.LayerBreak();
        const Vec2 line[3] = {{10, 10}, {400, 30}, {20, 600}};
        b.DrawLines(line, 3, {0, 1, 0, 1}, true);
    }
    // One layer with one call: no cover, no clip.
    void Quiet(RenderBackend& b) const {
        b.DrawTexture(picture, {0, 0, 32, 32}, {900, 500, 40, 40}, {1, 1, 1, 0.7f}, 0, {}, false, false);
    }
};

void ExpectSameLayers(const std::vector<DrawRecorder::Layer>& got,
                      const std::vector<DrawRecorder::Layer>& want, size_t frame) {
    // A failed ASSERT leaves only this helper, before the loop could index past the shorter list;
    // the test still goes on to the next frame.
    ASSERT_EQ(got.size(), want.size()) << "frame " << frame;
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(frame) + ", layer " + std::to_string(i));
        EXPECT_EQ(got[i].bytes, want[i].bytes);
        EXPECT_EQ(got[i].coverAt, want[i].coverAt);
        EXPECT_EQ(got[i].cuts, want[i].cuts);
        ASSERT_EQ(got[i].boxes.size(), want[i].boxes.size());
        for (size_t c = 0; c < got[i].boxes.size(); ++c) EXPECT_TRUE(got[i].boxes[c] == want[i].boxes[c]);
        EXPECT_EQ(got[i].fills, want[i].fills);
        EXPECT_EQ(got[i].quiet, want[i].quiet);
        EXPECT_EQ(got[i].covering, want[i].covering);
    }
}

TEST_F(DrawRecorderTest, AFrameIsRecordedAsByANewRecorderWhateverFramesCameBefore) {
    using Frame = std::function<void(RenderBackend&)>;
    const Frame busy = [this](RenderBackend& b) { Busy(b); };
    const Frame quiet = [this](RenderBackend& b) { Quiet(b); };
    const Frame nothing = [](RenderBackend&) {};
    // The order makes the layer list shrink, grow, repeat and go empty. Quiet after busy, for
    // instance, would show boxes or cuts left over from the larger frame.
    const std::vector<Frame> frames = {busy, quiet, busy, busy, nothing, quiet, quiet, busy};

    // Lives outside the loop so that its storage carries over, while the recorder it is compared
    // with is built anew for each frame.
    DrawRecorder kept(real);
    for (size_t i = 0; i < frames.size(); ++i) {
        kept.StartFrame();
        frames[i](kept);
        DrawRecorder fresh(real);
        fresh.StartFrame();
        frames[i](fresh);
        // Compared while both frames are still open, so nothing rests on what the layers hold
        // after FinishFrame.
        ExpectSameLayers(kept.layers(), fresh.layers(), i);
        kept.FinishFrame();
        fresh.FinishFrame();
    }
}

}  // namespace
