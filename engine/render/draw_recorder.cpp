/*
 * Records draw calls as bytes in layers and plays them later on the real backend, whole or limited
 * to a byte range or a box of the screen. Each recorded call goes through StartCall, which opens a
 * layer if needed and notes where on the screen the call can leave pixels; the Puts after it
 * append the operation and its arguments, and PlayOps reads them back in that order. Target and
 * clip are followed while recording, because they decide what a call can touch and how a new layer
 * must begin. FindCovers and HideUnder use the same notes to tell the backend which parts later
 * pictures will cover.
 */
#include "engine/render/draw_recorder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Reads back what Put wrote, in the same order.
class Reader {
public:
    // Points into the vector's storage, so the vector must stay alive and must not grow while it
    // is read. No read checks the length: each Get has to match a Put of the same type.
    Reader(const std::vector<uint8_t>& bytes) : data_(bytes.data()), size_(bytes.size()) {}
    bool done() const { return pos_ >= size_; }
    size_t pos() const { return pos_; }
    template <typename T>
    T Get() {
        // Values are packed with no padding between them, so one may start at any address; copying
        // the bytes avoids a misaligned read.
        T v;
        std::memcpy(&v, data_ + pos_, sizeof(T));
        pos_ += sizeof(T);
        return v;
    }
    const uint8_t* Skip(size_t bytes) {
        const uint8_t* p = data_ + pos_;
        pos_ += bytes;
        return p;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

constexpr size_t kTextureRef = sizeof(TextureId) + 2 * sizeof(uint64_t);

// Two triangles that make one axis-aligned rectangle (over the whole w×h screen, when asked):
// four corners, the triangles sharing a diagonal.
bool UprightQuad(const Vertex* v, int n, const int* idx, int ni, float w, float h, bool covering) {
    if (n != 4 || ni != 6 || !idx) return false;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    if (covering && (x0 > 0 || y0 > 0 || x1 < w || y1 < h)) return false;
    int corner[4];  // 0 (x0,y0), 1 (x1,y0), 2 (x1,y1), 3 (x0,y1)
    bool seen[4] = {};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = v[i].position;
        bool left = p.x == x0, right = p.x == x1, bottom = p.y == y0, top = p.y == y1;
        // Equal flags mean the point is on neither side or on both. The second case also refuses a
        // quad of no width or no height.
        if (left == right || bottom == top) return false;
        corner[i] = bottom ? (left ? 0 : 1) : (right ? 2 : 3);
        if (seen[corner[i]]) return false;
        seen[corner[i]] = true;
    }
    int shared = 0, sharedSum = 0;
    for (int a = 0; a < 3; ++a) {
        if (idx[a] < 0 || idx[a] > 3) return false;
        for (int b = 3; b < 6; ++b) {
            if (idx[b] < 0 || idx[b] > 3) return false;
            if (idx[a] == idx[b]) {
                ++shared;
                sharedSum += corner[idx[a]];
            }
        }
    }
    // The shared corners are opposite (0 and 2, or 1 and 3: sums 2 and 4), and each triangle has
    // three different corners.
    for (int t = 0; t < 6; t += 3)
        if (idx[t] == idx[t + 1] || idx[t] == idx[t + 2] || idx[t + 1] == idx[t + 2]) return false;
    // With the corners in order, triangles 0,1,2 and 0,2,3 share corners 0 and 2: two shared, sum
    // 2. Triangles sharing a side give a sum of 1, 3 or 5 and are refused, because they overlap
    // and leave part of the rectangle bare.
    return shared == 2 && (sharedSum == 2 || sharedSum == 4);
}

}  // namespace

// True only when the box lies wholly outside what can be drawn on, by more than the margin; the
// picture is then not recorded at all. On a screen 1280 wide with no clip, a picture starting at x
// 1282 is kept and one starting at 1283 is left out.
bool DrawRecorder::Unseen(float x0, float y0, float x1, float y1) const {
    // Pixels land at most a pixel away from their rectangle (edges are rounded or truncated).
    constexpr float kMargin = 2;
    float w = static_cast<float>(ScreenWidth()), h = static_cast<float>(ScreenHeight());
    if (target_ != 0) {
        Vec2 size = real_.TextureSize(target_);
        w = size.x;
        h = size.y;
        if (w <= 0 || h <= 0) return false;  // not a target the backend knows: drawn as asked
    }
    float ax0 = 0, ay0 = 0, ax1 = w, ay1 = h;
    if (target_ == 0 && screenClipped_) {
        // The clip may have a negative width or height, so its nearer edge is looked for on both
        // sides.
        ax0 = std::max(ax0, std::min(screenClip_.x, screenClip_.xMax()));
        ay0 = std::max(ay0, std::min(screenClip_.y, screenClip_.yMax()));
        ax1 = std::min(ax1, std::max(screenClip_.x, screenClip_.xMax()));
        ay1 = std::min(ay1, std::max(screenClip_.y, screenClip_.yMax()));
    }
    return x1 < ax0 - kMargin || y1 < ay0 - kMargin || x0 > ax1 + kMargin || y0 > ay1 + kMargin;
}

DrawRecorder::DrawRecorder(RenderBackend& real) : real_(real) {}

void DrawRecorder::StartFrame() {
    // Put aside last layer first: Current() takes from the back of the spares, so this frame's
    // first layer gets the object that was first in the last frame.
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        layer->Empty();
        spare_.push_back(std::move(*layer));
    }
    layers_.clear();
    layerOpen_ = false;
    target_ = 0;
    screenClipped_ = false;
    inFrame_ = true;
    // drawnInto_ is not cleared with it: its counts have to run on across frames, or a texture
    // drawn into once per frame would be recorded with the same count each time.
    drawnNow_.clear();
}

// Hands over the releases that ReleaseTexture held back, so the layers that use those textures
// must have been played by now.
void DrawRecorder::FinishFrame() {
    inFrame_ = false;
    std::vector<TextureId> released;
    released.swap(released_);
    for (TextureId t : released) real_.ReleaseTexture(t);
}

// Only closes the layer. The next recorded call opens a new one, so two breaks in a row leave no
// empty layer behind.
void DrawRecorder::LayerBreak() { layerOpen_ = false; }

DrawRecorder::Layer& DrawRecorder::Current() {
    if (layerOpen_) return layers_.back();
    layerOpen_ = true;
    if (spare_.empty()) {
        layers_.emplace_back();
    } else {
        layers_.push_back(std::move(spare_.back()));
        spare_.pop_back();
    }
    // A layer is played from the screen with no clip: it starts with the state the last one left.
    if (screenClipped_) {
        // The clip comes before the target because it is the screen's and playback is still on the
        // screen here. These opening ops get no entry in `cuts`, as they belong to no call.
        Put(Op::Clip);
        Put(uint8_t{1});
        Put(screenClip_);
    }
    if (target_ != 0) {
        Put(Op::Target);
        Put(target_);
    }
    return layers_.back();
}

ScreenBox DrawRecorder::Touched(float x0, float y0, float x1, float y1) const {
    // Written as "not greater" so that a NaN edge also gives an empty box.
    if (target_ != 0 || !(x1 > x0) || !(y1 > y0)) return {};
    // Pixels land at most a pixel away from their rectangle (edges are rounded or truncated).
    constexpr float kMargin = 2;
    float ax0 = 0, ay0 = 0, ax1 = static_cast<float>(ScreenWidth()), ay1 = static_cast<float>(ScreenHeight());
    if (screenClipped_) {
        ax0 = std::max(ax0, std::min(screenClip_.x, screenClip_.xMax()) - kMargin);
        ay0 = std::max(ay0, std::min(screenClip_.y, screenClip_.yMax()) - kMargin);
        ax1 = std::min(ax1, std::max(screenClip_.x, screenClip_.xMax()) + kMargin);
        ay1 = std::min(ay1, std::max(screenClip_.y, screenClip_.yMax()) + kMargin);
    }
    x0 = std::max(ax0, x0 - kMargin);
    y0 = std::max(ay0, y0 - kMargin);
    x1 = std::min(ax1, x1 + kMargin);
    y1 = std::min(ay1, y1 + kMargin);
    if (!(x1 > x0) || !(y1 > y0)) return {};
    // Rounded outward to whole pixels: edges at 100.5 and 110.5 become 98.5 and 112.5 with the
    // margin, then 98 and 113.
    return {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
            static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1))};
}

// Must come before the first Put of a call, since the cut it notes is the byte where the call's op
// will start. `cuts`, `boxes`, `fills` and `quiet` grow together here, so one index serves all
// four. Calls drawn into a texture get no entry.
DrawRecorder::Layer& DrawRecorder::StartCall(float x0, float y0, float x1, float y1) {
    Layer& layer = Current();
    if (target_ == 0) {
        layer.cuts.push_back(static_cast<uint32_t>(layer.bytes.size()));
        layer.boxes.push_back(Touched(x0, y0, x1, y1));
        layer.fills.push_back(0);
        // What sets the screen's clip draws nothing itself but changes what the calls after it do.
        layer.quiet.push_back(layer.boxes.back().empty() ? 1 : 0);
    }
    return layer;
}

template <typename T>
void DrawRecorder::Put(const T& value) {
    PutArray(&value, sizeof(T));
}

// Appends to the last layer, so Current() must have opened one first.
void DrawRecorder::PutArray(const void* data, size_t bytes) {
    const auto* from = static_cast<const uint8_t*>(data);
    layers_.back().bytes.insert(layers_.back().bytes.end(), from, from + bytes);
}

void DrawRecorder::PutTexture(TextureId texture) {
    Put(texture);
    Put(texture ? real_.TextureSerial(texture) : uint64_t{0});
    // The count rises with each call recorded into the texture, so a picture that uses it
    // afterwards leaves different bytes even though its id is the same.
    auto it = drawnInto_.find(texture);
    Put(it == drawnInto_.end() ? uint64_t{0} : it->second);
}

void DrawRecorder::DrawTexture(TextureId texture, const Rect& src, const Rect& asked, Color color,
                               float rotationDegrees, Vec2 pivot, bool flipX, bool flipY) {
    // What draws nothing is left out, so it can't mark a frame as changed.
    if (color.a <= 0 || asked.width == 0 || asked.height == 0) return;
    // Kept where it lands: a picture that moved less than a pixel draws the same bytes.
    Rect dst = asked;
    if (target_ == 0 && rotationDegrees == 0) real_.PlaceOnScreen(texture, src, dst);
    // PlaceOnScreen may change `dst`, so it is tested for emptiness again.
    if (dst.width == 0 || dst.height == 0) return;
    // A negative width or height gets this far, so the edges are put in order before they are
    // compared.
    float x0 = std::min(dst.x, dst.xMax()), x1 = std::max(dst.x, dst.xMax());
    float y0 = std::min(dst.y, dst.yMax()), y1 = std::max(dst.y, dst.yMax());
    if (rotationDegrees != 0) {
        // The turned rectangle's box: about the pivot, every corner at most this far from it.
        float reach = std::sqrt(std::max({(x0 - pivot.x) * (x0 - pivot.x), (x1 - pivot.x) * (x1 - pivot.x)}) +
                                std::max({(y0 - pivot.y) * (y0 - pivot.y), (y1 - pivot.y) * (y1 - pivot.y)}));
        // An 80 by 60 picture turned about its centre has a reach of sqrt(40² + 30²) = 50, so its
        // box is 100 by 100 whatever the angle.
        x0 = pivot.x - reach;
        x1 = pivot.x + reach;
        y0 = pivot.y - reach;
        y1 = pivot.y + reach;
    }
    if (Unseen(x0, y0, x1, y1)) return;
    Layer& layer = StartCall(x0, y0, x1, y1);
    // Marks a plain fill, which PlayOps may cut down with a clip of its own. Fills recorded under
    // a clip are not marked, because PlayOps ends by removing the clip and would lose the recorded
    // one.
    if (target_ == 0 && !screenClipped_ && texture == 0 && rotationDegrees == 0) layer.fills.back() = 1;
    if (target_ == 0 && !screenClipped_ && rotationDegrees == 0 && color.a >= 1 && dst.x <= 0 && dst.y <= 0 &&
        dst.xMax() >= static_cast<float>(ScreenWidth()) && dst.yMax() >= static_cast<float>(ScreenHeight())) {
        bool opaque = texture == 0;
        if (!opaque && real_.IsOpaque(texture)) {
            // Only a source inside the picture covers the whole rectangle.
            Vec2 size = real_.TextureSize(texture);
            opaque = src.x >= 0 && src.y >= 0 && src.xMax() <= size.x + 0.01f && src.yMax() <= size.y + 0.01f;
        }
        // The offset is taken before this call's Puts, so it is where its own op starts. A later
        // covering call overwrites it, which leaves the last one in the layer.
        if (opaque) layer.coverAt = static_cast<int64_t>(layer.bytes.size());
    }
    // Candidates for FindCovers, kept as indices into `cuts`. It passes only source, place and
    // colour to SolidBoxes, so a turned, flipped or clipped picture must not get in.
    if (target_ == 0 && !screenClipped_ && texture != 0 && rotationDegrees == 0 && !flipX && !flipY &&
        color.a >= 1)
        layer.covering.push_back(static_cast<uint32_t>(layer.cuts.size() - 1));
    if (target_ != 0) ++drawnInto_[target_];
    // PlayOps reads these fields back in this order, and FindCovers reads them as far as the
    // colour; a change here has to be made in both.
    Put(Op::Texture);
    PutTexture(texture);
    Put(src);
    Put(dst);
    Put(color);
    Put(rotationDegrees);
    Put(rotationDegrees == 0 ? Vec2{} : pivot);  // an upright picture turns about nothing
    Put(static_cast<uint8_t>((flipX ? 1 : 0) | (flipY ? 2 : 0)));
}

void DrawRecorder::DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, bool blend) {
    if (vertexCount <= 0) return;
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (int i = 1; i < vertexCount; ++i) {
        x0 = std::min(x0, vertices[i].position.x);
        x1 = std::max(x1, vertices[i].position.x);
        y0 = std::min(y0, vertices[i].position.y);
        y1 = std::max(y1, vertices[i].position.y);
    }
    if (Unseen(x0, y0, x1, y1)) return;
    Layer& layer = StartCall(x0, y0, x1, y1);
    // Four corners of one colour and no texture make a plain fill even when it comes as triangles,
    // so it is marked like one from DrawTexture.
    if (target_ == 0 && !screenClipped_ && texture == 0 && vertexCount == 4 &&
        std::all_of(vertices, vertices + 4, [&](const Vertex& v) { return v.color == vertices[0].color; }) &&
        UprightQuad(vertices, vertexCount, indices, indexCount, 0, 0, false))
        layer.fills.back() = 1;
    if (target_ == 0 && !screenClipped_ &&
        UprightQuad(vertices, vertexCount, indices, indexCount, static_cast<float>(ScreenWidth()),
                    static_cast<float>(ScreenHeight()), true)) {
        bool opaque = texture == 0 || real_.IsOpaque(texture);
        for (int i = 0; i < vertexCount && opaque; ++i) {
            const Vertex& v = vertices[i];
            // Colour and texture coordinates are interpolated between the corners, so testing the
            // four corners bounds every pixel. Coordinates within 0..1 keep the sampling inside
            // the picture.
            opaque = v.color.a >= 1 && v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1;
        }
        if (opaque) layer.coverAt = static_cast<int64_t>(layer.bytes.size());
    }
    if (target_ != 0) ++drawnInto_[target_];
    Put(Op::Geometry);
    PutTexture(texture);
    Put(static_cast<int32_t>(vertexCount));
    PutArray(vertices, sizeof(Vertex) * static_cast<size_t>(vertexCount));
    // Without an index array the count is written as 0, which PlayOps turns back into a null
    // pointer.
    int32_t ni = indices ? indexCount : 0;
    Put(ni);
    PutArray(indices, sizeof(int) * static_cast<size_t>(ni > 0 ? ni : 0));
    Put(static_cast<uint8_t>(blend ? 1 : 0));
}

// Lines are not tested with Unseen: those off the screen are still recorded, but with an empty
// box.
void DrawRecorder::DrawLines(const Vec2* points, int count, Color color, bool closed) {
    if (count < 2) return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, points[i].x);
        x1 = std::max(x1, points[i].x);
        y0 = std::min(y0, points[i].y);
        y1 = std::max(y1, points[i].y);
    }
    // A line one pixel wide along an edge of its box still has pixels.
    StartCall(x0 - 1, y0 - 1, x1 + 1, y1 + 1);
    if (target_ != 0) ++drawnInto_[target_];
    Put(Op::Lines);
    Put(static_cast<int32_t>(count));
    PutArray(points, sizeof(Vec2) * static_cast<size_t>(count));
    Put(color);
    Put(static_cast<uint8_t>(closed ? 1 : 0));
}

void DrawRecorder::SetClipRect(const Rect* rect) {
    Layer& layer = StartCall();
    if (target_ == 0) {
        layer.quiet.back() = 0;
        // Follows the screen's clip alone. A clip set while drawing into a texture is just
        // recorded, so these two still hold when the target goes back to the screen.
        screenClipped_ = rect != nullptr;
        if (rect) screenClip_ = *rect;
    }
    Put(Op::Clip);
    Put(static_cast<uint8_t>(rect ? 1 : 0));
    // A rectangle is written even when there is no clip, because playback reads one either way.
    Put(rect ? *rect : Rect{});
}

void DrawRecorder::SetRenderTarget(TextureId target) {
    // Has to run before target_ changes: the switch away from the screen then gets a cut, and the
    // switch back gets none. The calls into the texture thus lie between that cut and the next
    // one, as part of the same piece.
    StartCall();
    // FindCovers passes over these textures, as their pixels are not there yet while the frame is
    // being recorded.
    if (target != 0) drawnNow_.insert(target);
    target_ = target;
    Put(Op::Target);
    Put(target);
}

void DrawRecorder::Clear(Color color) {
    Layer& layer = StartCall();
    if (target_ == 0) {
        layer.boxes.back() = {0, 0, ScreenWidth(), ScreenHeight()};  // the clip doesn't hold it
        layer.quiet.back() = 0;
    }
    if (target_ == 0)
        layer.coverAt = static_cast<int64_t>(layer.bytes.size());  // clearing ignores the clip
    else
        ++drawnInto_[target_];
    Put(Op::Clear);
    Put(color);
}

void DrawRecorder::ReleaseTexture(TextureId texture) {
    drawnInto_.erase(texture);
    // Calls already recorded in this frame may still name the texture, so its release waits for
    // FinishFrame.
    if (inFrame_)
        released_.push_back(texture);
    else
        real_.ReleaseTexture(texture);
}

// Calls into textures are drawn from `begin` on, but calls on the screen only from `screenFrom`
// on, so textures still get their pixels where the screen's calls are left out.
void DrawRecorder::Play(const Layer& layer, TextureId screen, size_t begin, size_t end, size_t screenFrom) {
    PlayOps(layer, screen, begin, end, screenFrom, nullptr);
}

// Passes on only the screen calls whose box meets `inside`. Apart from plain fills they are passed
// on whole, so they may reach out of it.
void DrawRecorder::Play(const Layer& layer, TextureId screen, size_t begin, size_t end,
                        const ScreenBox& inside) {
    PlayOps(layer, screen, begin, end, begin, &inside);
}

// Lists the solid parts of pictures from byte `fromByte` of layer `fromLayer` on. They come out in
// drawing order, which PlayOps needs because it walks the list in one direction.
void DrawRecorder::FindCovers(int fromLayer, size_t fromByte, const ScreenBox* inside,
                              std::vector<Cover>& out) {
    out.clear();
    // Pieces this small save less than they cost to cut around.
    constexpr int64_t kLeastArea = 2048;
    for (int i = std::max(fromLayer, 0); i < static_cast<int>(layers_.size()); ++i) {
        const Layer& layer = layers_[i];
        for (uint32_t k : layer.covering) {
            const uint32_t at = layer.cuts[k];
            // The byte limit holds for the first layer only; later layers are searched from their
            // start.
            if (i == fromLayer && at < fromByte) continue;
            if (inside && !layer.boxes[k].Intersects(*inside)) continue;
            Reader in(layer.bytes);
            in.Skip(at);
            if (in.Get<Op>() != Op::Texture) continue;
            const auto texture = in.Get<TextureId>();
            // A picture drawn into in this frame has its pixels only once the frame is played.
            if (drawnNow_.count(texture)) continue;
            // The id has been read, so only the two counters of the texture reference are left to
            // skip.
            in.Skip(kTextureRef - sizeof(TextureId));
            const auto src = in.Get<Rect>();
            const auto dst = in.Get<Rect>();
            const auto color = in.Get<Color>();
            solidScratch_.clear();
            real_.SolidBoxes(texture, src, dst, color, solidScratch_);
            // A box of 64 by 32 has exactly 2048 pixels and is kept; one of 45 by 45 has 2025 and
            // is dropped.
            for (const ScreenBox& b : solidScratch_)
                if (b.area() >= kLeastArea) out.push_back({i, k, b});
        }
    }
}

// Keeps the pointer, so the list must stay alive and unchanged while layers are played. The boxes
// are copied side by side, so that the backend can be given the tail of the array as covers are
// passed. The position only moves forward: another pass over the layers needs another call. Null
// or an empty list turns hiding off.
void DrawRecorder::HideUnder(const std::vector<Cover>* covers) {
    covers_ = covers && !covers->empty() ? covers : nullptr;
    nextCover_ = 0;
    coverBoxes_.clear();
    if (covers_)
        for (const Cover& c : *covers_) coverBoxes_.push_back(c.box);
    real_.SetHidden(covers_ ? coverBoxes_.data() : nullptr, coverBoxes_.size());
}

void DrawRecorder::PlayOps(const Layer& layer, TextureId screen, size_t begin, size_t end, size_t screenFrom,
                           const ScreenBox* inside) {
    real_.SetRenderTarget(screen);
    real_.SetClipRect(nullptr);
    bool onScreen = true;
    Reader in(layer.bytes);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    size_t cut = 0;  // the call the next screen op belongs to
    bool callInside = true;
    // Reading starts at byte 0 even when `begin` is further on, because the clip and target ops
    // before it must still take effect.
    while (!in.done() && in.pos() < end) {
        if (inside && onScreen) {
            // Every op drawn on the screen starts a call.
            while (cut < layer.cuts.size() && layer.cuts[cut] < in.pos()) ++cut;
            if (cut < layer.cuts.size() && layer.cuts[cut] == in.pos()) {
                callInside = cut < layer.boxes.size() && layer.boxes[cut].Intersects(*inside);
                // Covers are named by a layer's place in layers_, so the list can be advanced only
                // for a layer that lives there.
                if (covers_ && callInside && &layer >= layers_.data() &&
                    &layer < layers_.data() + layers_.size()) {
                    // What the calls after this one cover.
                    const int index = static_cast<int>(&layer - layers_.data());
                    const size_t before = nextCover_;
                    const auto& covers = *covers_;
                    // Passes the covers up to and including this call's own, since a picture hides
                    // only what was drawn before it. With covers at cuts 3 and 7 of this layer,
                    // call 3 is drawn with only the one at 7 in force.
                    while (nextCover_ < covers.size() &&
                           (covers[nextCover_].layer < index ||
                            (covers[nextCover_].layer == index && covers[nextCover_].cut <= cut)))
                        ++nextCover_;
                    if (nextCover_ != before)
                        real_.SetHidden(coverBoxes_.data() + nextCover_, coverBoxes_.size() - nextCover_);
                }
            }
        }
        // Decides only whether the op paints. Its arguments are read in any case, as that is what
        // brings the reader to the next op.
        bool draw = in.pos() >= begin && (!onScreen || (in.pos() >= screenFrom && callInside));
        // A plain fill (drawn with no clip) that reaches out of the box is clipped to it: its pixels
        // inside are the same.
        bool clipped = draw && inside && onScreen && cut < layer.cuts.size() && layer.cuts[cut] == in.pos() &&
                       cut < layer.fills.size() && layer.fills[cut] && !inside->Contains(layer.boxes[cut]);
        if (clipped) {
            Rect box{static_cast<float>(inside->x0), static_cast<float>(inside->y0),
                     static_cast<float>(inside->x1 - inside->x0),
                     static_cast<float>(inside->y1 - inside->y0)};
            real_.SetClipRect(&box);
        }
        Op op = in.Get<Op>();
        switch (op) {
            case Op::Texture: {
                auto texture = in.Get<TextureId>();
                in.Skip(kTextureRef - sizeof(TextureId));
                auto src = in.Get<Rect>();
                auto dst = in.Get<Rect>();
                auto color = in.Get<Color>();
                auto rotation = in.Get<float>();
                auto pivot = in.Get<Vec2>();
                auto flip = in.Get<uint8_t>();
                if (draw) real_.DrawTexture(texture, src, dst, color, rotation, pivot, flip & 1, flip & 2);
                break;
            }
            case Op::Geometry: {
                auto texture = in.Get<TextureId>();
                in.Skip(kTextureRef - sizeof(TextureId));
                auto n = in.Get<int32_t>();
                vertices.resize(static_cast<size_t>(n));
                // Copied out because the recorded bytes may not be aligned for a Vertex; the
                // vector is kept between ops to reuse its memory.
                std::memcpy(vertices.data(), in.Skip(sizeof(Vertex) * vertices.size()),
                            sizeof(Vertex) * vertices.size());
                auto ni = in.Get<int32_t>();
                indices.resize(static_cast<size_t>(ni));
                std::memcpy(indices.data(), in.Skip(sizeof(int) * indices.size()),
                            sizeof(int) * indices.size());
                bool blend = in.Get<uint8_t>() != 0;
                if (draw)
                    real_.DrawGeometry(texture, vertices.data(), n, ni ? indices.data() : nullptr, ni, blend);
                break;
            }
            case Op::Lines: {
                auto n = in.Get<int32_t>();
                std::vector<Vec2> points(static_cast<size_t>(n));
                std::memcpy(points.data(), in.Skip(sizeof(Vec2) * points.size()),
                            sizeof(Vec2) * points.size());
                auto color = in.Get<Color>();
                bool closed = in.Get<uint8_t>() != 0;
                if (draw) real_.DrawLines(points.data(), n, color, closed);
                break;
            }
            case Op::Clip: {
                bool set = in.Get<uint8_t>() != 0;
                auto rect = in.Get<Rect>();
                real_.SetClipRect(set ? &rect : nullptr);
                break;
            }
            case Op::Target: {
                auto target = in.Get<TextureId>();
                onScreen = target == 0;
                // Target 0 in the bytes means the `screen` this layer is played onto, which may
                // itself be a texture.
                real_.SetRenderTarget(onScreen ? screen : target);
                break;
            }
            case Op::Clear: {
                auto color = in.Get<Color>();
                if (draw) real_.Clear(color);
                break;
            }
        }
        // Back to no clip, the state in which each marked fill was recorded.
        if (clipped) real_.SetClipRect(nullptr);
    }
    // The range may end while a texture is still the target.
    real_.SetRenderTarget(screen);
}

}  // namespace engine
