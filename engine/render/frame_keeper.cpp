#include "engine/render/frame_keeper.h"

namespace engine {

void FrameKeeper::Play(DrawRecorder& recorder, bool keep) {
    RenderBackend& real = recorder.real();
    const std::vector<DrawRecorder::Layer>& layers = recorder.layers();
    const int n = static_cast<int>(layers.size());

    // The topmost opaque cover hides everything drawn on the screen before it.
    int first = 0;
    size_t from = 0;
    for (int i = n - 1; i >= 0; --i)
        if (layers[i].coverAt >= 0) {
            first = i;
            from = static_cast<size_t>(layers[i].coverAt);
            break;
        }
    stats_ = {n, first, 0, 0};
    for (int i = 0; i < first; ++i) recorder.Play(layers[i], 0, layers[i].bytes.size());

    int changed = first;
    while (changed < n && changed < static_cast<int>(previous_.size()) &&
           layers[changed] == previous_[changed])
        ++changed;

    keep = keep && real.CanKeepFrames();
    if (copyValid_ && (!keep || copyFirst_ != first || copyUpTo_ >= changed)) copyValid_ = false;
    const int w = real.ScreenWidth(), h = real.ScreenHeight();
    if (keep && changed > first && (!copy_ || copyW_ != w || copyH_ != h)) {
        Forget(real);
        copy_ = real.CreateRenderTarget(w, h, true);
        copyW_ = w;
        copyH_ = h;
    }
    if (keep && changed > first && copy_) {
        if (!copyValid_) {
            real.SetRenderTarget(copy_);
            real.SetClipRect(nullptr);
            if (layers[first].coverAt < 0) real.Clear(Color::Black());  // as the screen starts
            copyFirst_ = first;
            copyUpTo_ = first - 1;
            copyValid_ = true;
        }
        stats_.kept = copyUpTo_ + 1 - first;
        for (int i = copyUpTo_ + 1; i < changed; ++i) {
            recorder.Play(layers[i], copy_, i == first ? from : 0);
            ++stats_.drawn;
        }
        copyUpTo_ = changed - 1;
        real.SetRenderTarget(0);
        real.SetClipRect(nullptr);
        Rect whole{0, 0, static_cast<float>(w), static_cast<float>(h)};
        real.DrawTexture(copy_, whole, whole, Color::White());
        for (int i = changed; i < n; ++i) {
            recorder.Play(layers[i], 0);
            ++stats_.drawn;
        }
    } else {
        for (int i = first; i < n; ++i) {
            recorder.Play(layers[i], 0, i == first ? from : 0);
            ++stats_.drawn;
        }
    }
    real.SetRenderTarget(0);
    previous_ = layers;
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
