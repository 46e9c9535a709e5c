#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {

class Camera;
class RenderBackend;
class World;

// What a renderer needs while it draws for one camera.
struct RenderContext {
    RenderBackend& backend;
    const Camera& camera;
    World& world;
    // World point to screen pixels for this camera.
    Vec2 ToScreen(Vec2 world) const;
    float pixelsPerUnit;  // screen pixels per world unit
};

// Anything drawn in the world: sprites, meshes, texts, particles. The render system draws every
// enabled renderer for each camera that sees its bounds, back to front by sorting layer, then
// sortingOrder, then larger z first, then the order they were enabled in.
class Renderer : public Component {
public:
    ~Renderer() override;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(const std::string& name);
    int sortingLayerOrder() const { return layerOrder_; }
    int sortingOrder = 0;

    // World-space bounds; visibility tests use them.
    virtual Rect bounds() const = 0;
    virtual void Render(RenderContext& context) = 0;

    // Seen by at least one enabled camera this moment (a bounds test, the same headless).
    bool isVisible() const;
    bool IsVisibleFrom(const Camera& camera) const;

    void OnEnable() override;
    void OnDisable() override;

    // The live renderers, in the order they were enabled.
    static const std::vector<Renderer*>& Live();
    uint64_t enableSerial() const { return serial_; }

private:
    std::string sortingLayerName_ = "Default";
    int layerOrder_ = 0;
    uint64_t serial_ = 0;
};

// Sorts back to front (the order the render system draws in).
void SortRenderers(std::vector<Renderer*>& renderers);

}  // namespace engine
