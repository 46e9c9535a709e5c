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
    stats_ = {};
    stats_.layers = n;
    stats_.firstSeen = start.layer;
    stats_.firstDrawn = change.layer;

    keep = keep && real.CanKeepFrames();
    // The screen still holds last frame's picture, and this frame's calls up to the change are
    // last frame's (the screen doesn't need the copy under what is the same).
    const bool overLast = keep && !previous_.empty() && real.ScreenShows(frame_);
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
        if (overLast) {
            ScreenBox box = ChangedBox(layers, change, {0, 0, w, h});
            stats_.overLast = true;
            stats_.redrawn = box;
            real.ResumeScreen();
            if (!box.empty()) {
                // What the calls from the change on cover with opaque pixels isn't drawn under them.
                covers_.clear();
                if (hideCovered_) recorder.FindCovers(change.layer, change.at, &box, covers_);
                recorder.HideUnder(&covers_);
                stats_.covers = covers_.size();
                real.DrawKeptScreenPart(copy_, box);
                for (const Call& c : nowCalls_)
                    if (c.box.Intersects(box)) ++stats_.drawnCalls;
                for (int i = change.layer; i < n; ++i) {
                    size_t begin = i == change.layer ? change.at : 0;
                    if (begin < layers[i].bytes.size())
                        recorder.Play(layers[i], 0, begin, layers[i].bytes.size(), box);
                }
                recorder.HideUnder(nullptr);
            }
        } else {
            real.DrawKeptScreen(copy_);
            stats_.drawnCalls += PlayRange(recorder, 0, change, end);
        }
    } else {
        stats_.firstDrawn = start.layer;
        // Every call changed (a zoom): drawn in full on the screen, but what the later calls cover
        // with opaque pixels still isn't drawn under them.
        const ScreenBox screen{0, 0, w, h};
        covers_.clear();
        if (keep && hideCovered_) recorder.FindCovers(start.layer, start.at, &screen, covers_);
        stats_.covers = covers_.size();
        if (covers_.empty()) {
            stats_.drawnCalls = PlayRange(recorder, 0, start, end);
        } else {
            recorder.HideUnder(&covers_);
            for (int i = start.layer; i < n; ++i) {
                const size_t begin = i == start.layer ? start.at : 0;
                if (begin < layers[i].bytes.size())
                    recorder.Play(layers[i], 0, begin, layers[i].bytes.size(), screen);
            }
            recorder.HideUnder(nullptr);
            stats_.drawnCalls = CallsBetween(layers, start, end);
        }
    }
    real.SetRenderTarget(0);
    previous_ = layers;
    previousStart_ = start;
    // Marks are unique among keepers: another world's keeper may draw on the same screen.
    static uint64_t frames = 0;
    frame_ = ++frames;
    real.MarkScreen(frame_);
}

void FrameKeeper::CallsFrom(const std::vector<DrawRecorder::Layer>& layers, Place from,
                            std::vector<Call>& out) {
    out.clear();
    for (int i = from.layer; i < static_cast<int>(layers.size()); ++i) {
        const DrawRecorder::Layer& layer = layers[i];
        size_t k = 0;
        if (i == from.layer)
            k = static_cast<size_t>(
                std::lower_bound(layer.cuts.begin(), layer.cuts.end(), static_cast<uint32_t>(from.at)) -
                layer.cuts.begin());
        for (; k < layer.cuts.size(); ++k) {
            // A layer's first call takes the state it starts with (the clip and target it sets).
            size_t begin = k == 0 && (i > from.layer || from.at == 0) ? 0 : layer.cuts[k];
            size_t end = k + 1 < layer.cuts.size() ? layer.cuts[k + 1] : layer.bytes.size();
            out.push_back({i, begin, end, k < layer.boxes.size() ? layer.boxes[k] : ScreenBox{},
                           k < layer.fills.size() && layer.fills[k] != 0});
        }
    }
}

ScreenBox FrameKeeper::ChangedBox(const std::vector<DrawRecorder::Layer>& layers, Place from,
                                  const ScreenBox& screen) {
    CallsFrom(layers, from, nowCalls_);
    CallsFrom(previous_, from, lastCalls_);
    auto same = [&](const Call& a, const Call& b) {
        if (!(a.box == b.box) || a.end - a.begin != b.end - b.begin) return false;
        const uint8_t* x = layers[a.layer].bytes.data() + a.begin;
        const uint8_t* y = previous_[b.layer].bytes.data() + b.begin;
        return std::equal(x, x + (a.end - a.begin), y);
    };
    ScreenBox box;
    const size_t most = std::max(nowCalls_.size(), lastCalls_.size());
    for (size_t i = 0; i < most; ++i) {
        bool now = i < nowCalls_.size(), last = i < lastCalls_.size();
        if (now && last && same(nowCalls_[i], lastCalls_[i])) continue;
        // A call without a box sets state (a clip moved: the calls after it may draw other
        // pixels with the same bytes) or draws nothing: the whole screen, to be sure.
        if ((now && nowCalls_[i].box.empty()) || (last && lastCalls_[i].box.empty())) return screen;
        if (now) box = box.United(nowCalls_[i].box);
        if (last) box = box.United(lastCalls_[i].box);
    }
    if (box.empty()) return box;
    for (bool widened = true; widened;) {
        widened = false;
        for (const Call& c : nowCalls_)
            if (!c.fill && c.box.Intersects(box) && !box.Contains(c.box)) {
                box = box.United(c.box);
                widened = true;
            }
    }
    return box;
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
