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
// - where the screen keeps last frame's picture, only the box around what changed is redrawn: the
//   box is taken from the copy and the calls in it are drawn again (a call that reaches into it
//   widens it, so every call is drawn whole or not at all, but a plain fill: clipped to it).
// - what a call covers with opaque pixels isn't drawn under it by the calls before it, in the box
//   redrawn or, when every call changed, on the whole screen.
class FrameKeeper {
public:
    struct Stats {
        int layers = 0;         // layers recorded
        int firstSeen = 0;      // the lowest layer not hidden under an opaque cover
        int firstDrawn = 0;     // the layer of the first call drawn this frame (layers: none)
        size_t keptCalls = 0;   // calls on the screen that came from the kept copy
        size_t drawnCalls = 0;  // calls on the screen drawn this frame (into the copy or on the screen)
        // Drawn over last frame's picture: the box redrawn (empty: nothing changed). Else the
        // whole frame was drawn on a cleared screen or over the whole copy.
        bool overLast = false;
        ScreenBox redrawn;
        size_t covers = 0;  // boxes the redrawn calls cover with opaque pixels (not drawn under)
    };

    // The kept copy isn't grown over a call that changed in one of this many frames before.
    static constexpr size_t kRecentFrames = 32;

    // keep false: no copy is kept (covers are still honoured).
    void Play(DrawRecorder& recorder, bool keep);
    // Plays every layer from the first call, as if nothing were kept (the reference picture).
    static void PlayAll(DrawRecorder& recorder);
    // Gives the kept copy back to the backend and forgets the last frame.
    void Release(RenderBackend& backend);
    const Stats& lastStats() const { return stats_; }
    // Whether what later calls cover with opaque pixels is left out under them when the box that
    // changed is redrawn (on by default): off draws every call whole, for comparisons.
    void HideCovered(bool on) { hideCovered_ = on; }
    // The screen was drawn again in full after Play (the same picture): it still holds the frame.
    void ScreenRedrawn(RenderBackend& backend) const { backend.MarkScreen(frame_); }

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
    // One call on the screen from a place on: its layer, its bytes (with whatever it draws into
    // other render targets after it) and its box.
    struct Call {
        int layer;
        size_t begin, end;
        ScreenBox box;
        bool fill;      // a plain fill: drawn clipped to the box, it doesn't widen it
        bool quiet;     // changes nothing the screen shows
        uint64_t hash;  // of its bytes
    };
    static void CallsFrom(const std::vector<DrawRecorder::Layer>& layers, Place from, std::vector<Call>& out);
    // The box of the screen where last frame's calls from `from` on and this frame's differ,
    // widened until every call of this frame but a plain fill lies wholly inside it or outside.
    ScreenBox ChangedBox(const std::vector<DrawRecorder::Layer>& layers, Place from, const ScreenBox& screen);
    void Forget(RenderBackend& backend);

    std::vector<DrawRecorder::Layer> previous_;  // last frame's layers
    Place previousStart_;
    TextureId copy_ = 0;
    int copyW_ = 0, copyH_ = 0;
    bool copyValid_ = false;
    Place copyStart_, copyUpTo_;  // the copy holds the calls from copyStart_ to copyUpTo_
    uint64_t looks_ = 0;          // the backend's looks version the last frame was drawn with
    uint64_t frame_ = 0;          // the frame last played, as marked on the screen
    // Where each of the last kRecentFrames frames first changed (the oldest overwritten first).
    Place recentChanges_[kRecentFrames];
    size_t recentCount_ = 0, recentNext_ = 0;
    std::vector<Call> nowCalls_, lastCalls_;
    std::vector<uint64_t> nowHashes_, lastHashes_;  // the calls' hashes side by side, to pair them
    std::vector<DrawRecorder::Cover> covers_;
    bool hideCovered_ = true;
    Stats stats_;
};

}  // namespace engine
