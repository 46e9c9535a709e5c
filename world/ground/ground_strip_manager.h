#pragma once
// A registry of the ground strips of the scene: their x range and view-based culling (the strips
// outside the camera's view are switched off). The World owns it.
#include <vector>

#include "engine/core/handle.h"

namespace engine {
class Camera;
}
class GroundStripNode;

class GroundStripManager {
public:
    std::vector<engine::Handle<GroundStripNode>> groundStrips;
    std::vector<engine::Handle<GroundStripNode>> decoStrips;
    bool snap = true, lockY = true, decoOffset = true;
    float snapDistance = 0, lockYValue = 0, decoOffsetValue = 0;
    engine::Handle<engine::Camera> camera;
    float viewHeight = 0, viewWidth = 0;

    static GroundStripManager& Instance();
    void CollectStrips();
    float getMinX();
    float getMaxX();
    void InitCulling();
    void CullSegments();
};
