/*
 * Stands in for a renderer by bookkeeping: a texture id is an index into textures_, which holds a
 * name and size, and draws become entries in records while recording is on. Index 0 is an empty
 * entry made with the object, so 0 can mean "not made yet" for the placeholder and text slots.
 * Text takes two steps: TextTexture measures a line and leaves it in pendingText_, and the next
 * recorded DrawTexture takes it.
 */
#include "engine/platform/null/null_render_backend.h"

#include "engine/core/log.h"
#include "engine/render/font_metrics.h"
#include "engine/render/image_info.h"

namespace engine {

TextureId NullRenderBackend::Texture(const std::string& file) {
    auto it = byFile_.find(file);
    if (it != byFile_.end()) return it->second;
    auto size = ReadImageSize(file);
    if (!size) {
        Log::Warning("Image can't be read: " + file + " (a placeholder is shown)");
        TextureId p = PlaceholderTexture();
        // Remembers the failure under the file's name, so a later request gets the placeholder
        // without another read or warning.
        byFile_[file] = p;
        return p;
    }
    textures_.push_back({file, *size});
    TextureId id = static_cast<TextureId>(textures_.size() - 1);
    byFile_[file] = id;
    return id;
}

TextureId NullRenderBackend::TextureFromPixels(const std::string& name, const DecodedImage& image) {
    RenameTextures();
    textures_.push_back({name, {static_cast<float>(image.width), static_cast<float>(image.height)}});
    TextureId id = static_cast<TextureId>(textures_.size() - 1);
    byFile_[name] = id;
    return id;
}

TextureId NullRenderBackend::PlaceholderTexture() {
    if (!placeholder_) {
        textures_.push_back({"<placeholder>", {64, 64}});
        placeholder_ = static_cast<TextureId>(textures_.size() - 1);
    }
    return placeholder_;
}

Vec2 NullRenderBackend::TextureSize(TextureId t) const {
    // An id past the end gives a zero size instead of reading outside the table.
    return t < textures_.size() ? textures_[t].size : Vec2{};
}

const std::string& NullRenderBackend::TextureFile(TextureId t) const {
    static const std::string none;
    return t < textures_.size() ? textures_[t].file : none;
}

void NullRenderBackend::DrawTexture(TextureId texture, const Rect&, const Rect& dst, Color color,
                                    float rotationDegrees, Vec2, bool, bool) {
    if (!recording) return;
    DrawRecord r{DrawRecord::Kind::Texture, texture, dst, color, {}, rotationDegrees};
    if (!pendingText_.empty()) {
        r.kind = DrawRecord::Kind::Text;
        r.text = std::move(pendingText_);
        // A moved-from string has no promised content, so it is emptied; otherwise the next
        // picture could be recorded as text.
        pendingText_.clear();
    }
    records.push_back(std::move(r));
}

void NullRenderBackend::DrawGeometry(TextureId texture, const Vertex* v, int n, const int*, int, bool) {
    if (!recording || n <= 0) return;
    // The record keeps the bounding box of the vertices. Points (10, 20), (30, 20) and (10, 50)
    // give x 10, y 20, width 20, height 30.
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (int i = 1; i < n; ++i) {
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
    }
    records.push_back(
        {DrawRecord::Kind::Geometry, texture, {minX, minY, maxX - minX, maxY - minY}, v[0].color, {}});
}

void NullRenderBackend::DrawLines(const Vec2* p, int n, Color color, bool) {
    if (!recording || n <= 0) return;
    // Only the first point is kept, as a rectangle of no size.
    records.push_back({DrawRecord::Kind::Lines, 0, {p[0].x, p[0].y, 0, 0}, color, {}});
}

TextureId NullRenderBackend::CreateRenderTarget(int width, int height, bool) {
    textures_.push_back({"<target>", {static_cast<float>(width), static_cast<float>(height)}});
    return static_cast<TextureId>(textures_.size() - 1);
}

TextureId NullRenderBackend::TextTexture(const std::string& line, const TextStyle& style) {
    // A stand-in of the measured size; the next DrawTexture is recorded as this text.
    const FontMetrics& fm = FontMetrics::Of(style.font);
    // One slot serves all lines of text: its size is overwritten each time, so it holds only until
    // the next call.
    if (!textSlot_) {
        textures_.push_back({"<text>", {}});
        textSlot_ = static_cast<TextureId>(textures_.size() - 1);
    }
    textures_[textSlot_].size = {fm.LineWidth(line, style.size), fm.LineHeight(style.size)};
    pendingText_ = line;
    return textSlot_;
}

}  // namespace engine
