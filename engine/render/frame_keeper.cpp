#include "engine/render/frame_keeper.h"

#include <algorithm>

namespace engine {

void FrameKeeper::Play(DrawRecorder& recorder, bool keep) {
    RenderBackend& real = recorder.real();
    const std::vector<DrawRecorder::Layer>& layers = recorder.layers();
    const int n = static_cast<int>(layers.size());

    // The topmost opaque cover hides everything drawn on the screen before it; what goes into
    // other render targets under it is still drawn.
    Place start;
    for (int i = n - 1; i >= 0; --i)
        if (layers[i].coverAt >= 0) {
            start = {i, static_cast<size_t>(layers[i].coverAt)};
            break;
        }
    for (int i = 0; i < start.layer; ++i)
        recorder.Play(layers[i], 0, 0, layers[i].bytes.size(), layers[i].bytes.size());
    if (start.at > 0) recorder.Play(layers[start.layer], 0, 0, start.at, start.at);

    const Place end{n, 0};
    // When the backend's pictures changed their look, nothing kept is right any more.
    if (real.LooksVersion() != looks_) {
        looks_ = real.LooksVersion();
        previous_.clear();
        copyValid_ = false;
    }
    Place change = FirstChange(layers, start);
    stats_ = {n, start.layer, change.layer, 0, 0};

    keep = keep && real.CanKeepFrames();
    if (copyValid_ && (!keep || !(copyStart_ == start) || change < copyUpTo_)) copyValid_ = false;
    const int w = real.ScreenWidth(), h = real.ScreenHeight();
    if (keep && start < change && (!copy_ || copyW_ != w || copyH_ != h)) {
        Forget(real);
        copy_ = real.CreateRenderTarget(w, h, true);
        copyW_ = w;
        copyH_ = h;
    }
    if (keep && start < change && copy_) {
        if (!copyValid_) {
            real.SetRenderTarget(copy_);
            real.SetClipRect(nullptr);
            if (n > 0 && layers[start.layer].coverAt < 0) real.Clear(Color::Black());  // as the screen starts
            copyStart_ = copyUpTo_ = start;
            copyValid_ = true;
        }
        stats_.keptCalls = CallsBetween(layers, start, copyUpTo_);
        stats_.drawnCalls = PlayRange(recorder, copy_, copyUpTo_, change);
        if (copyUpTo_ < change) stats_.firstDrawn = copyUpTo_.layer;
        copyUpTo_ = change;
        real.SetRenderTarget(0);
        real.SetClipRect(nullptr);
        real.DrawKeptScreen(copy_);
        stats_.drawnCalls += PlayRange(recorder, 0, change, end);
    } else {
        stats_.firstDrawn = start.layer;
        stats_.drawnCalls = PlayRange(recorder, 0, start, end);
    }
    real.SetRenderTarget(0);
    previous_ = layers;
    previousStart_ = start;
}

FrameKeeper::Place FrameKeeper::FirstChange(const std::vector<DrawRecorder::Layer>& layers,
                                            Place start) const {
    const int n = static_cast<int>(layers.size());
    if (!(previousStart_ == start) || previous_.empty()) return start;
    for (int i = start.layer; i < n; ++i) {
        if (i >= static_cast<int>(previous_.size())) return {i, 0};
        const DrawRecorder::Layer& now = layers[i];
        const DrawRecorder::Layer& then = previous_[i];
        if (now == then) continue;
        // The first byte that differs, and the last place before it where the frame can be cut.
        size_t common = std::min(now.bytes.size(), then.bytes.size());
        size_t k = static_cast<size_t>(std::mismatch(now.bytes.begin(),
                                                     now.bytes.begin() + static_cast<std::ptrdiff_t>(common),
                                                     then.bytes.begin())
                                           .first -
                                       now.bytes.begin());
        if (now.coverAt != then.coverAt) k = 0;
        auto cut = std::upper_bound(now.cuts.begin(), now.cuts.end(), static_cast<uint32_t>(k));
        size_t at = cut == now.cuts.begin() ? 0 : *(cut - 1);
        Place p{i, at};
        return p < start ? start : p;
    }
    return {n, 0};  // every layer is the same (one that went away only moves the end)
}

size_t FrameKeeper::PlayRange(DrawRecorder& recorder, TextureId screen, Place from, Place to) {
    const auto& layers = recorder.layers();
    size_t calls = CallsBetween(layers, from, to);
    for (int i = from.layer; i < static_cast<int>(layers.size()) && i <= to.layer; ++i) {
        size_t begin = i == from.layer ? from.at : 0;
        size_t end = i == to.layer ? to.at : layers[i].bytes.size();
        if (end <= begin) continue;
        recorder.Play(layers[i], screen, begin, end, begin);
    }
    return calls;
}

size_t FrameKeeper::CallsBetween(const std::vector<DrawRecorder::Layer>& layers, Place from, Place to) {
    size_t calls = 0;
    for (int i = from.layer; i < static_cast<int>(layers.size()) && i <= to.layer; ++i) {
        const auto& cuts = layers[i].cuts;
        size_t begin = i == from.layer ? from.at : 0;
        size_t end = i == to.layer ? to.at : layers[i].bytes.size();
        if (end <= begin) continue;
        calls +=
            static_cast<size_t>(std::lower_bound(cuts.begin(), cuts.end(), static_cast<uint32_t>(end)) -
                                std::lower_bound(cuts.begin(), cuts.end(), static_cast<uint32_t>(begin)));
    }
    return calls;
}

void FrameKeeper::PlayAll(DrawRecorder& recorder) {
    for (const auto& layer : recorder.layers()) recorder.Play(layer, 0);
    recorder.real().SetRenderTarget(0);
}

void FrameKeeper::Forget(RenderBackend& backend) {
    if (copy_) backend.ReleaseTexture(copy_);
    copy_ = 0;
    copyValid_ = false;
}

void FrameKeeper::Release(RenderBackend& backend) {
    Forget(backend);
    previous_.clear();
}

}  // namespace engine
