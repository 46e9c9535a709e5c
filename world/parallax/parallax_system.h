#pragma once
// The background of a location behind the track: layers hung under the race camera that give back
// a share of the camera's movement (0 keeps a layer on the screen, 1 fixes it in the world), each
// repeated by a second copy that leapfrogs the first while the camera moves right. Only the picture
// needs where they sit: they are moved when a frame is drawn.
#include <array>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/render/draw_prep.h"

namespace engine {
class Camera;
class GameObject;
class World;
}  // namespace engine

class ParallaxSystem;

struct DecorPart {
    bool isStatic = false;
    std::array<engine::Handle<engine::GameObject>, 2> Decor;
    engine::Vec2 DecorSpeed;
    float distanceLeft = 0;
    float distanceRight = 0;
};

// On each location template ("decor_1" .. "decor_5"): its layers in drawing order.
class ParallaxInformation : public engine::Component {
public:
    std::vector<DecorPart> LocationComponent;
};

class ParallaxSystem : public engine::Component, private engine::DrawPrep::Client {
public:
    static constexpr const char* kTemplate = "Parallax";
    static constexpr engine::Vec3 kRootOffset{-12.9f, -6.5f, -10};

    std::vector<DecorPart> layers;
    int location = 1;
    engine::Handle<engine::Camera> camera;
    engine::Vec3 previousCameraPosition;
    float speedX = 0, speedY = 0;
    bool built = false;

    // Makes the background of a location (1..5; anything else is 1) under the camera.
    static ParallaxSystem* Create(engine::Camera* camera, int location);
    // Switches the current background off (it is not destroyed).
    static void RemoveExistingParallax();
    static ParallaxSystem* Current();
    // The "Parallax" template and the five location templates, drawn from the location art.
    static void RegisterTemplates(engine::World& world);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // Moves the layers by what the camera moved since the last drawn frame.
    void PrepareDraw() override;
    void Build();
    // One frame of movement with the camera's displacement; public for tests.
    void Step(float dx, float dy, float screenLeft);

private:
    // The camera's place and the screen's left edge when the last frame was drawn.
    engine::Vec3 drawnCamera_;
    float drawnLeft_ = 0;
    static void WidenDistances(DecorPart& part);
};

// Turns a background item at a speed drawn from its list.
class ParallaxItemRotator : public engine::Component {
public:
    std::vector<float> rotationSpeeds;
    float speed = 0;
    void OnEnable() override;
    void Update() override;
};
