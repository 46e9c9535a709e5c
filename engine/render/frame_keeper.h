#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/draw_recorder.h"

namespace engine {

// Plays a recorded frame with as little drawing as gives the same picture:
// - nothing under the topmost call that covers the screen with opaque pixels is drawn on it;
// - the layers at the bottom that are the same as last frame come from a copy of the screen kept
//   in an opaque render target (one plain copy), and only the layers from the lowest changed one
//   up are drawn over it. A changed layer is caught by its calls: same bytes, same pixels.
class FrameKeeper {
public:
    struct Stats {
        int layers = 0;     // layers recorded
        int firstSeen = 0;  // the lowest layer not hidden under an opaque cover
        int kept = 0;       // layers that came from the kept copy
        int drawn = 0;      // layers drawn on the screen (or into the copy) this frame
    };

    // keep false: no copy is kept (covers are still honoured).
    void Play(DrawRecorder& recorder, bool keep);
    // Plays every layer from the first call, as if nothing were kept (the reference picture).
    static void PlayAll(DrawRecorder& recorder);
    // Gives the kept copy back to the backend.
    void Release(RenderBackend& backend);
    const Stats& lastStats() const { return stats_; }

private:
    void Forget(RenderBackend& backend);

    std::vector<DrawRecorder::Layer> previous_;  // last frame's layers
    TextureId copy_ = 0;
    int copyW_ = 0, copyH_ = 0;
    bool copyValid_ = false;
    int copyFirst_ = 0;  // the layer the copy starts with (at its cover)
    int copyUpTo_ = -1;  // the last layer drawn into the copy
    Stats stats_;
};

}  // namespace engine
