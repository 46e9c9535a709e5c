#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"

namespace engine {
namespace {

// Never freed: renderers of a world that outlives main (the fallback world) still leave it.
std::vector<Renderer*>& LiveList() {
    static auto* live = new std::vector<Renderer*>();
    return *live;
}
uint64_t g_serial = 0;

}  // namespace

Vec2 RenderContext::ToScreen(Vec2 world) const { return camera.WorldToScreenPoint(Vec3(world)).xy(); }

Renderer::~Renderer() {
    auto& l = LiveList();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void Renderer::SetSortingLayerName(const std::string& name) {
    sortingLayerName_ = name;
    layerOrder_ = SortingLayers::Order(name);
}

void Renderer::OnEnable() {
    layerOrder_ = SortingLayers::Order(sortingLayerName_);
    serial_ = ++g_serial;
    LiveList().push_back(this);
}

void Renderer::OnDisable() {
    auto& l = LiveList();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

const std::vector<Renderer*>& Renderer::Live() { return LiveList(); }

bool Renderer::IsVisibleFrom(const Camera& camera) const {
    if (!isActiveAndEnabled()) return false;
    if (!(camera.cullingMask & (1u << (gameObject().layer() & 31)))) return false;
    return camera.IsVisible(bounds());
}

bool Renderer::isVisible() const {
    for (Camera* c : Camera::allCameras())
        if (IsVisibleFrom(*c)) return true;
    return false;
}

void SortRenderers(std::vector<Renderer*>& r) {
    std::stable_sort(r.begin(), r.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayerOrder() != b->sortingLayerOrder()) return a->sortingLayerOrder() < b->sortingLayerOrder();
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        float za = a->transform().position().z, zb = b->transform().position().z;
        if (za != zb) return za > zb;
        return a->enableSerial() < b->enableSerial();
    });
}

}  // namespace engine
