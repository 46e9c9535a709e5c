#pragma once

// The physics world's units, gravity and step, written down once.
//
// Units: one world unit is one metre in Box2D; positions, sizes and speeds in the game's data are
// used as they stand. Angles and angular speeds are degrees (per second) in the facade and radians
// only inside it.
//
// Step: one fixed step of 1/60 s (the World's fixedDeltaTime). Box2D moves a body at most 2 units and
// a quarter turn per step, so before each fixed step the facade looks for the fastest awake body and
// splits the step into as many equal sub-steps as keep every body under kSafeTranslation per sub-step
// (and kSafeRotation for spins), up to kMaxSubSteps. At 60 Hz a single step already carries 90 units/s;
// with the sub-steps the cap is kMaxSubSteps * 90 = 720 units/s, far above the fastest thing in the
// game (kFastestGameSpeed: rockets and a turbo car stay well below it).
namespace engine::physics {

constexpr float kGravityY = -9.81f;         // units/s^2, straight down
constexpr float kFixedStep = 1.0f / 60.0f;  // s, the World's fixed step
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

constexpr float kBox2DMaxTranslation = 2.0f;           // Box2D's own cap per step (units)
constexpr float kSafeTranslation = 1.5f;               // what we allow per sub-step
constexpr float kSafeRotation = 0.375f * 3.14159265f;  // radians per sub-step (Box2D caps at 0.5 pi)
constexpr int kMaxSubSteps = 8;

// The fastest speed the game's bodies reach (units/s): the test checks a body at this speed covers
// exactly the distance its velocity gives.
constexpr float kFastestGameSpeed = 250.0f;

constexpr int kMaxLayers = 16;
constexpr int kMaxOverlapResults = 20;  // the fixed result buffers of the overlap queries
constexpr int kMaxPolygonVertices = 8;  // bigger or concave outlines are split into convex pieces

}  // namespace engine::physics
