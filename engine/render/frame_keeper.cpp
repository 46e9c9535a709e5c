#include "engine/render/frame_keeper.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// A quick fingerprint of a call's bytes: calls with other ones are told apart without comparing them.
uint64_t HashBytes(const uint8_t* bytes, size_t count) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ count;
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t w;
        std::memcpy(&w, bytes + i, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    for (; i < count; ++i) h = (h ^ bytes[i]) * 0x100000001B3ull;
    return h;
}

// Calls skipped on this frame's side and on the last's when two calls don't pair, each no more
// than kLookAhead, in the order tried: the fewest in all first, and for as many, from even skips
// on both sides (a call changed in place) out to one side only.
constexpr size_t kLookAhead = 16;
struct Skips {
    uint8_t now[(kLookAhead + 1) * (kLookAhead + 1)], last[(kLookAhead + 1) * (kLookAhead + 1)];
    uint16_t rank[kLookAhead + 1][kLookAhead + 1];  // where (now, last) comes in that order
};
const Skips& SkipOrder() {
    static const Skips order = [] {
        Skips o{};
        uint16_t next = 0;
        o.rank[0][0] = UINT16_MAX;  // nothing skipped: not a place to try
        for (size_t k = 1; k <= 2 * kLookAhead; ++k)
            for (size_t t = 0; t <= k; ++t) {
                const size_t a = t % 2 ? (k + t + 1) / 2 : (k - t) / 2, b = k - a;
                if (a > kLookAhead || b > kLookAhead) continue;
                o.now[next] = static_cast<uint8_t>(a);
                o.last[next] = static_cast<uint8_t>(b);
                o.rank[a][b] = next++;
            }
        return o;
    }();
    return order;
}

}  // namespace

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
    // The copy isn't grown over calls that changed in the frames just before: one that moves every
    // few frames (a far layer creeping by a pixel at a time) would have the whole copy drawn again
    // each time it does. The calls before any of those changes are the same in all of them. (A
    // frame drawn anew from its first call, as each of a zoom's are, names no call in particular.)
    const Place changed = change;
    for (size_t i = 0; i < recentCount_; ++i)
        if (start < recentChanges_[i]) change = std::min(change, recentChanges_[i]);
    recentChanges_[recentNext_] = changed;
    recentNext_ = (recentNext_ + 1) % kRecentFrames;
    recentCount_ = std::min(recentCount_ + 1, kRecentFrames);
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
                           k < layer.fills.size() && layer.fills[k] != 0,
                           k < layer.quiet.size() && layer.quiet[k] != 0,
                           HashBytes(layer.bytes.data() + begin, end - begin)});
        }
    }
}

ScreenBox FrameKeeper::ChangedBox(const std::vector<DrawRecorder::Layer>& layers, Place from,
                                  const ScreenBox& screen) {
    CallsFrom(layers, from, nowCalls_);
    CallsFrom(previous_, from, lastCalls_);
    auto same = [&](size_t i, size_t j) {
        const Call& a = nowCalls_[i];
        const Call& b = lastCalls_[j];
        if (a.hash != b.hash || !(a.box == b.box) || a.end - a.begin != b.end - b.begin) return false;
        const uint8_t* x = layers[a.layer].bytes.data() + a.begin;
        const uint8_t* y = previous_[b.layer].bytes.data() + b.begin;
        return std::equal(x, x + (a.end - a.begin), y);
    };
    // Calls are paired in order, a call on one side only skipped over where the rest pair up
    // again (a puff more or less shifts every call after it): a pixel outside every unpaired
    // call's box has the same calls drawn over it in the same order.
    ScreenBox box;
    bool whole = false;
    auto unpaired = [&](const Call& c) {
        // One that changes nothing shown (a picture squeezed to no width, one drawn into another
        // render target: what shows that picture changed with it) is left out. Any other without
        // a box sets state (a clip moved: the calls after it may draw other pixels with the same
        // bytes): the whole screen, to be sure.
        if (c.quiet) return;
        box = box.United(c.box);
        if (c.box.empty() || box.Contains(screen)) whole = true;
    };
    const size_t n = nowCalls_.size(), m = lastCalls_.size();
    nowHashes_.clear();
    lastHashes_.clear();
    for (const Call& c : nowCalls_) nowHashes_.push_back(c.hash);
    for (const Call& c : lastCalls_) lastHashes_.push_back(c.hash);
    const Skips& order = SkipOrder();
    for (size_t i = 0, j = 0; (i < n || j < m) && !whole;) {
        if (i < n && j < m && same(i, j)) {
            ++i;
            ++j;
            continue;
        }
        // The nearest place where the two go on alike (first in the skips' order). Only calls with
        // the same hash can pair, so those are the places tried: a few among the many in reach.
        size_t skipNow = 1, skipLast = 1;
        uint16_t best = UINT16_MAX;
        const size_t lastA = i < n ? std::min(kLookAhead, n - 1 - i) : 0;
        const size_t lastB = j < m ? std::min(kLookAhead, m - 1 - j) : 0;
        for (size_t a = 0; i < n && j < m && a <= lastA; ++a) {
            const uint64_t h = nowHashes_[i + a];
            for (size_t b = 0; b <= lastB; ++b)
                if (lastHashes_[j + b] == h && order.rank[a][b] < best && same(i + a, j + b))
                    best = order.rank[a][b];
        }
        const bool found = best != UINT16_MAX;
        if (found) {
            skipNow = order.now[best];
            skipLast = order.last[best];
        } else {
            skipNow = i < n ? 1 : 0;
            skipLast = j < m ? 1 : 0;
        }
        for (size_t k = 0; k < skipNow; ++k) unpaired(nowCalls_[i + k]);
        for (size_t k = 0; k < skipLast; ++k) unpaired(lastCalls_[j + k]);
        i += skipNow;
        j += skipLast;
    }
    if (whole) return screen;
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
    recentCount_ = 0;
}

}  // namespace engine
