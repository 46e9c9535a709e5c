/*
 * Keeps the list of enabled renderers and puts renderers into drawing order. Enabling stamps a
 * serial and appends to the shared list; disabling or destruction takes the renderer out.
 * Visibility tests combine the enabled state, the camera's layer mask and the bounds, and sorting
 * uses the stamped serial as its last key.
 */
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

// Erasing a pointer that OnDisable already took out changes nothing, so both paths may run.
Renderer::~Renderer() {
    auto& l = LiveList();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void Renderer::SetSortingLayerName(const std::string& name) {
    sortingLayerName_ = name;
    layerOrder_ = SortingLayers::Order(name);
}

// The layer order is looked up again here because the table may have changed since the name was
// set. A renderer enabled again gets a new serial, so it moves behind its equals in the list and
// in the sort.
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
    // The mask keeps the shift within 32 bits: layer 33 tests bit 1.
    if (!(camera.cullingMask & (1u << (gameObject().layer() & 31)))) return false;
    return camera.IsVisible(bounds());
}

bool Renderer::isVisible() const {
    for (Camera* c : Camera::allCameras())
        if (IsVisibleFrom(*c)) return true;
    return false;
}

void SortRenderers(std::vector<Renderer*>& r) {
    // Keys computed once each: a world z walks the parent chain.
    struct Key {
        int layer, order;
        float z;
        uint64_t serial;
        Renderer* renderer;
    };
    std::vector<Key> keys;
    keys.reserve(r.size());
    for (Renderer* x : r)
        keys.push_back(
            {x->sortingLayerOrder(), x->sortingOrder, x->transform().position().z, x->enableSerial(), x});
    // std::sort isn't stable, so the serial settles ties and keeps equal renderers from swapping
    // between frames.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.serial < b.serial;
    });
    for (size_t i = 0; i < keys.size(); ++i) r[i] = keys[i].renderer;
}

}  // namespace engine
