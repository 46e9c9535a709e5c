#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"

namespace engine {

// Draws a mesh with a material (shared by name, or its own copy). UVs past 0..1 repeat: each
// triangle pair that crosses a whole texture step is split into pieces so every piece maps into a
// single copy of the texture.
class MeshRenderer : public Renderer {
public:
    Mesh mesh;
    // A shared material by name (Material::Shared).
    void SetSharedMaterial(const std::string& name) {
        shared_ = &Material::Shared(name);
        own_.reset();
    }
    // This renderer's own copy (changes don't reach others).
    Material& material();
    const Material& currentMaterial() const;
    // Bumped by the caller after changing mesh data, so bounds are recomputed.
    void MarkMeshChanged() {
        boundsDirty_ = true;
        piecesDirty_ = true;
    }

    Rect bounds() const override;
    void Render(RenderContext& context) override;
    void OnDisable() override;
    // Where triangles are slow (software drawing), a mesh that stays the same is drawn once into a
    // texture and copied each frame; off: always drawn as triangles.
    bool cacheWhenSlow = true;

    // The split pieces of the mesh (for tests and the benchmark): triangles whose UVs lie in one
    // copy of the texture, with UVs brought into 0..1.
    struct Piece {
        Vec2 position[3];
        Vec2 uv[3];
        Color color[3];
    };
    static void SplitRepeating(const Mesh& mesh, std::vector<Piece>& out, Vec2 uvScale = {1, 1},
                               Vec2 uvOffset = {});

private:
    Material* shared_ = nullptr;
    std::unique_ptr<Material> own_;
    mutable Rect localBounds_;
    mutable bool boundsDirty_ = true;
    bool piecesDirty_ = true;
    Vec2 splitScale_, splitOffset_;
    std::vector<Piece> pieces_;
    std::vector<Vertex> scratch_;
    std::vector<int> indices_;
    void BuildVertices(TextureId tex, const Rect& src, Vec2 texSize, Vec2 origin, Vec2 ex, Vec2 ey,
                       Color tint);
    bool RenderCached(RenderContext& ctx, TextureId tex, const Rect& src, Vec2 texSize, Vec2 o, Vec2 ex,
                      Vec2 ey);
    void ReleaseCache();
    uint64_t piecesVersion_ = 0;
    struct Cache {
        RenderBackend* backend = nullptr;
        TextureId target = 0;
        Vec2 size;
        uint64_t version = 0;
        TextureId texture = 0;
        Rect src;
        Color color;
        Vec2 ex, ey;
        Vec2 corner;    // the mesh's lower-left reach in target pixels, relative to its origin
        Vec2 fraction;  // where between the screen grid's pixels its origin was when drawn (0..1)
    } cache_;
    Vec2 lastEx_, lastEy_;  // the axes of the last frame drawn cached
};

}  // namespace engine
