#pragma once
#include <vector>

#include "engine/core/math.h"

namespace engine {

// The physics world's shapes and joints as plain world-space geometry, for an overlay that the
// renderer draws on top of the scene. Lines only, so any drawing layer can show it.
struct PhysicsDebugLine {
    Vec2 a, b;
    Color color;
};

struct PhysicsDebugGeometry {
    std::vector<PhysicsDebugLine> lines;
    void Clear() { lines.clear(); }
};

// What a drawing layer implements to show the overlay (the renderer's debug-line pass).
class PhysicsDebugSink {
public:
    virtual ~PhysicsDebugSink() = default;
    virtual void DrawLines(const PhysicsDebugGeometry& geometry) = 0;
};

// Switches the overlay on and off, in development mode only (F3 is a skill key in a race).
constexpr const char* kPhysicsDebugKey = "F9";

// Colours of the overlay.
namespace physics_debug {
constexpr Color kDynamic{0.95f, 0.75f, 0.3f, 1};
constexpr Color kSleeping{0.6f, 0.6f, 0.6f, 1};
constexpr Color kKinematic{0.4f, 0.6f, 1.0f, 1};
constexpr Color kStatic{0.4f, 0.9f, 0.4f, 1};
constexpr Color kSensor{1.0f, 0.4f, 0.9f, 1};
constexpr Color kJoint{0.3f, 0.9f, 0.9f, 1};
constexpr Color kContact{1.0f, 0.2f, 0.2f, 1};
}  // namespace physics_debug

}  // namespace engine
