#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/render/render_backend.h"

namespace engine {

// Draws nothing. Textures get ids and sizes from the image files; every draw is recorded
// (texture and screen rectangle) so tests can check what would be on screen and in what order.
class NullRenderBackend : public RenderBackend {
public:
    struct DrawRecord {
        enum class Kind { Texture, Geometry, Lines, Text } kind;
        TextureId texture = 0;
        Rect dst;
        Color color;
        std::string text;  // for text draws
        float rotation = 0;
    };

    bool IsHeadless() const override { return true; }
    // Keeps only the frame being drawn, so a long headless run doesn't pile records up.
    void BeginFrame() override { records.clear(); }
    TextureId Texture(const std::string& file) override;
    TextureId TextureFromPixels(const std::string& name, const DecodedImage& image) override;
    TextureId PlaceholderTexture() override;
    Vec2 TextureSize(TextureId texture) const override;
    const std::string& TextureFile(TextureId texture) const;

    void DrawTexture(TextureId texture, const Rect& src, const Rect& dst, Color color, float rotationDegrees,
                     Vec2 pivot, bool flipX, bool flipY) override;
    void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount, bool blend) override;
    void DrawLines(const Vec2* points, int count, Color color, bool closed) override;
    void SetClipRect(const Rect*) override {}
    TextureId CreateRenderTarget(int width, int height, bool opaque) override;
    void SetRenderTarget(TextureId target) override { target_ = target; }
    TextureId CurrentRenderTarget() const override { return target_; }
    void Clear(Color) override {}
    void PrepareScaled(TextureId texture) override { prepared.push_back(texture); }

    // The textures handed to PrepareScaled, in order.
    std::vector<TextureId> prepared;

    // Recording: on by default; tests read it after a frame (or clear it themselves).
    bool recording = true;
    std::vector<DrawRecord> records;

protected:
    TextureId TextTexture(const std::string& line, const TextStyle& style) override;

private:
    struct Tex {
        std::string file;
        Vec2 size;
    };
    std::vector<Tex> textures_{Tex{}};
    std::map<std::string, TextureId> byFile_;
    TextureId placeholder_ = 0;
    TextureId textSlot_ = 0;
    TextureId target_ = 0;
    std::string pendingText_;
};

}  // namespace engine
