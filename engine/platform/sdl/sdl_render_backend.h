#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/render_backend.h"

namespace engine {

// Draws through SDL2's renderer on the game's logical 1280×720 screen. Images come in through
// SDL2_image (PNG, SVG), text through SDL2_ttf; rendered strings are cached per text, face and size.
class SdlRenderBackend : public RenderBackend {
public:
    SdlRenderBackend(SDL_Renderer* renderer, int width, int height);
    ~SdlRenderBackend() override;

    bool IsHeadless() const override { return false; }
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }

    TextureId Texture(const std::string& file) override;
    TextureId PlaceholderTexture() override;
    Vec2 TextureSize(TextureId texture) const override;

    void DrawTexture(TextureId texture, const Rect& src, const Rect& dst, Color color, float rotationDegrees,
                     Vec2 pivot, bool flipX, bool flipY) override;
    void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override;
    void DrawLines(const Vec2* points, int count, Color color, bool closed) override;
    void SetClipRect(const Rect* rect) override;
    TextureId CreateRenderTarget(int width, int height) override;
    void SetRenderTarget(TextureId target) override;
    void Clear(Color color) override;

protected:
    TextureId TextTexture(const std::string& line, const TextStyle& style) override;

private:
    struct Tex {
        SDL_Texture* texture = nullptr;
        Vec2 size;          // logical size (the image file's own)
        Vec2 scale{1, 1};   // texture pixels per logical pixel
    };
    TextureId Add(SDL_Texture* texture, Vec2 logicalSize);
    TTF_Font* Font(const TextStyle& style);
    float FlipY(float y) const { return static_cast<float>(height_) - y; }

    SDL_Renderer* renderer_;
    int width_, height_;
    bool ttfStarted_ = false;
    std::vector<Tex> textures_{Tex{}};
    std::vector<TextureId> freeIds_;
    std::map<std::string, TextureId> byFile_;
    TextureId placeholder_ = 0;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::set<std::string> reported_;
    struct CachedText {
        TextureId texture;
        uint64_t lastUse;
    };
    std::map<std::tuple<int, int, std::string>, CachedText> texts_;
    uint64_t textUse_ = 0;
    std::vector<SDL_Vertex> scratch_;
    std::vector<SDL_FPoint> points_;
};

}  // namespace engine
