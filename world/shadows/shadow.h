#pragma once
// A soft blob shadow under a moving object (the car, Bob, some level objects): a sprite borrowed
// from the race's shadow pool, laid on the ground slope under the object by two rays down, fading
// and shrinking with the object's height. Only the picture needs it: it is laid when a frame is
// drawn, so a world that draws nothing casts no shadow rays.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/physics/raycast_hit_2d.h"
#include "engine/render/draw_prep.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class ShadowPool : public engine::Component {
public:
    static constexpr const char* kObjectName = "_shadowPool";
    static constexpr const char* kTemplate = "Shadow";
    std::vector<engine::Handle<engine::GameObject>> stack;
    bool inited = false;

    static ShadowPool* instance();
    static void Init(int count);
    static engine::GameObject* Pop();
    static void Push(engine::GameObject* go);
    static bool IsInited();
    static void RegisterTemplate(engine::World& world);

private:
    engine::GameObject* MakeOne();
};

class Shadow : public engine::Component, private engine::DrawPrep::Client {
public:
    static constexpr float kRayLength = 160;
    static constexpr int kRecastFrames = 10;  // a resting object's rays are cast this seldom
    engine::Handle<engine::GameObject> transformShadow;
    engine::RaycastHit2D hit1, hit2;
    uint32_t layerCast = 0;
    engine::Handle<engine::SpriteRenderer> shadowSprite;
    float size = 0;
    engine::Vec3 offset;
    bool flag = true;

    void ForceShowShadow();
    void RemoveShadow();
    void ForceHideShadow();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Lays the shadow under the object for the frame about to be drawn.
    void PrepareDraw() override;

    // The shadow's alpha and scale factor at a height above the ground.
    static float AlphaAt(float height);
    static float ScaleAt(float height) { return AlphaAt(height) * 0.5f + 0.5f; }

private:
    engine::RoutineHandle waiting_;
    // Where the rays were last cast from, for a resting object.
    engine::Vec3 castAt_;
    float castSize_ = 0;
    int framesSinceCast_ = 0;
    bool cast_ = false;
    void CastShadow();
    engine::Routine WaitForPool();
    float MeasureSize() const;
};
