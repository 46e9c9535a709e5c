#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/draw_recorder.h"

namespace engine {

// Plays a recorded frame with as little drawing as gives the same picture:
// - nothing under the topmost call that covers the screen with opaque pixels is drawn on it;
// - the calls from there on that are the same as last frame's, up to the first one that isn't,
//   come from a copy of the screen kept in an opaque render target (one plain copy), and only the
//   calls from the first changed one up are drawn over it. A change is caught by its calls: the
//   same bytes draw the same pixels.
class FrameKeeper {
public:
    struct Stats {
        int layers = 0;         // layers recorded
        int firstSeen = 0;      // the lowest layer not hidden under an opaque cover
        int firstDrawn = 0;     // the layer of the first call drawn this frame (layers: none)
        size_t keptCalls = 0;   // calls on the screen that came from the kept copy
        size_t drawnCalls = 0;  // calls on the screen drawn this frame (into the copy or on the screen)
    };

    // keep false: no copy is kept (covers are still honoured).
    void Play(DrawRecorder& recorder, bool keep);
    // Plays every layer from the first call, as if nothing were kept (the reference picture).
    static void PlayAll(DrawRecorder& recorder);
    // Gives the kept copy back to the backend and forgets the last frame.
    void Release(RenderBackend& backend);
    const Stats& lastStats() const { return stats_; }

private:
    // A place between two calls: before byte `at` of layer `layer` ({layers, 0}: the end).
    struct Place {
        int layer = 0;
        size_t at = 0;
        bool operator==(const Place&) const = default;
        bool operator<(const Place& o) const { return layer != o.layer ? layer < o.layer : at < o.at; }
    };
    Place FirstChange(const std::vector<DrawRecorder::Layer>& layers, Place start) const;
    // Plays the calls between two places with the screen on `screen`; returns the screen calls played.
    static size_t PlayRange(DrawRecorder& recorder, TextureId screen, Place from, Place to);
    static size_t CallsBetween(const std::vector<DrawRecorder::Layer>& layers, Place from, Place to);
    void Forget(RenderBackend& backend);

    std::vector<DrawRecorder::Layer> previous_;  // last frame's layers
    Place previousStart_;
    TextureId copy_ = 0;
    int copyW_ = 0, copyH_ = 0;
    bool copyValid_ = false;
    Place copyStart_, copyUpTo_;  // the copy holds the calls from copyStart_ to copyUpTo_
    uint64_t looks_ = 0;          // the backend's looks version the last frame was drawn with
    Stats stats_;
};

}  // namespace engine
