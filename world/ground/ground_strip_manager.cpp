/*
 * Keeps lists of the scene's strips and answers range and visibility questions from them. The
 * range queries collect the strips afresh on each call, while CullSegments works on the lists,
 * camera and view size left by the last InitCulling, which therefore has to run first. Only ground
 * strips are measured and culled; decoration strips are just listed.
 */
#include "world/ground/ground_strip_manager.h"

#include <algorithm>
#include <limits>

#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "world/ground/ground_strip_node.h"

namespace {
// The World's manager, with the strips of the scenes collected as it is made.
struct Holder {
    explicit Holder(engine::World&) { manager.CollectStrips(); }
    GroundStripManager manager;
};
}  // namespace

GroundStripManager& GroundStripManager::Instance() {
    return engine::World::Current().Service<Holder>().manager;
}

void GroundStripManager::CollectStrips() {
    groundStrips.clear();
    decoStrips.clear();
    for (GroundStripNode* s : engine::World::Current().FindObjectsOfType<GroundStripNode>(true))
        (s->groundCollider ? groundStrips : decoStrips).push_back(s);
}

float GroundStripManager::getMinX() {
    CollectStrips();
    // Starts at the largest float so that the first strip replaces it; with no ground strips the
    // result is 0.
    float m = std::numeric_limits<float>::max();
    for (auto& h : groundStrips)
        if (auto* s = h.Get()) m = std::min(m, s->p0.x + s->transform().position().x);
    return groundStrips.empty() ? 0 : m;
}

float GroundStripManager::getMaxX() {
    CollectStrips();
    float m = std::numeric_limits<float>::lowest();
    for (auto& h : groundStrips)
        if (auto* s = h.Get()) m = std::max(m, s->p3.x + s->transform().position().x);
    return groundStrips.empty() ? 0 : m;
}

void GroundStripManager::InitCulling() {
    camera = engine::Camera::main();
    if (auto* cam = camera.Get()) {
        // The orthographic size is half the view's height: size 500 at aspect 1.6 gives a view
        // 1000 high and 1600 wide.
        viewHeight = 2 * cam->orthographicSize;
        viewWidth = viewHeight * cam->aspect();
    }
    CollectStrips();
}

void GroundStripManager::CullSegments() {
    auto* cam = camera.Get();
    if (!cam) return;
    const float cx = cam->transform().position().x;
    for (auto& h : groundStrips)
        if (auto* s = h.Get()) {
            const float x = s->transform().position().x;
            // Visible means the two x ranges overlap. With the camera at 1000 and a width of 800
            // the view is 600 to 1400: a strip from 1300 to 1700 stays on, one starting at exactly
            // 1400 is switched off.
            const bool visible = s->p0.x + x < cx + viewWidth / 2 && s->p3.x + x > cx - viewWidth / 2;
            s->gameObject().SetActive(visible);
        }
}
