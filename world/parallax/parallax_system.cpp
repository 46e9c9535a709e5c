#include "world/parallax/parallax_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_slot.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"

namespace {

// The four art layers of each location: sprite, share of the camera's movement given back, scale of
// the 25.6 x 7.2 unit art, height of its bottom edge above the root, depth.
struct LayerArt {
    const char* sprite;
    float speedX;
    float speedY;
    float y;
    bool isStatic;
    const char* sortingLayer;
    int order;
};
constexpr LayerArt kLayers[] = {
    {"sky", 0.0f, 0.0f, -33, true, "Background", 0},
    {"far", 0.04f, 0.02f, -22, false, "Background", 1},
    {"middle", 0.12f, 0.05f, -27, false, "Far", 0},
    {"near", 0.28f, 0.12f, -32, false, "Middle", -10},
};
constexpr float kArtScale = 5.4f;  // 7.2 units of art tall -> ~39 units, a little over the view
constexpr float kSkyScale = 9.2f;  // ~66 units: the whole view at the widest zoom

}  // namespace

void ParallaxSystem::RegisterTemplates(engine::World& world) {
    world.RegisterTemplate(kTemplate, [] {
        auto o = engine::GameObject::Make("Parallax");
        o->AddComponent<ParallaxSystem>();
        return o;
    });
    for (int n = 1; n <= 5; ++n) {
        const int art = n == 5 ? 1 : n;
        world.RegisterTemplate("decor_" + std::to_string(n), [art] {
            auto o = engine::GameObject::Make("decor_" + std::to_string(art));
            auto& info = o->AddComponent<ParallaxInformation>();
            for (const LayerArt& l : kLayers) {
                auto& layer = o->CreateChild(l.sprite);
                // The art's pivot is its lower-left corner; the layer's origin is its centre line.
                auto& copy = layer.CreateChild("art");
                auto& sprite = copy.AddComponent<engine::SpriteRenderer>();
                sprite.SetSprite("location_" + std::to_string(art) + "/" + l.sprite);
                sprite.SetSortingLayerName(l.sortingLayer);
                sprite.sortingOrder = l.order;
                // The sky stays on the screen: drawn tall enough to fill the widest zoom.
                const float scale = l.isStatic ? kSkyScale : kArtScale;
                copy.transform().SetLocalScale({scale, scale, 1});
                copy.transform().SetLocalPosition({-25.6f * scale / 2, 0, 0});
                layer.transform().SetLocalPosition({0, l.y, 0});
                DecorPart part;
                part.isStatic = l.isStatic;
                part.Decor[0] = &layer;
                part.DecorSpeed = {l.speedX, l.speedY};
                info.LocationComponent.push_back(part);
            }
            return o;
        });
    }
}

ParallaxSystem* ParallaxSystem::Current() { return engine::SceneSlot<ParallaxSystem>::CurrentOrNull(); }

ParallaxSystem* ParallaxSystem::Create(engine::Camera* cam, int location) {
    engine::World& world = engine::World::Current();
    engine::GameObject* o = world.HasTemplate(kTemplate) ? world.Instantiate(kTemplate) : nullptr;
    if (!o) {
        o = &world.CreateObject("Parallax");
        o->AddComponent<ParallaxSystem>();
    }
    auto* p = o->GetComponent<ParallaxSystem>();
    p->location = location >= 1 && location <= 5 ? location : 1;
    p->camera = cam;
    world.Service<engine::SceneSlot<ParallaxSystem>>().Set(p);
    return p;
}

void ParallaxSystem::RemoveExistingParallax() {
    // Switched off, then gone at the end of the frame: a background is never shown again, and each
    // one kept would stay under the camera for the rest of the race.
    if (ParallaxSystem* p = Current()) {
        p->gameObject().SetActive(false);
        p->world().Destroy(&p->gameObject());
    }
}

void ParallaxSystem::OnEnable() { world().Service<engine::DrawPrep>().Add(*this, *this); }

void ParallaxSystem::OnDisable() {
    if (auto* prep = world().FindService<engine::DrawPrep>()) prep->Remove(*this);
}

void ParallaxSystem::Start() { Build(); }

void ParallaxSystem::WidenDistances(DecorPart& part) {
    engine::GameObject* d0 = part.Decor[0].Get();
    if (!d0) return;
    const float x0 = d0->transform().position().x;
    for (auto* r : d0->GetComponentsInChildren<engine::SpriteRenderer>()) {
        const float o = r->transform().position().x - x0;
        const engine::Rect b = r->bounds();
        // Bounds are relative to the layer's origin here.
        if (o <= 0) part.distanceLeft = std::min(part.distanceLeft, b.x - x0);
        part.distanceRight = std::max(part.distanceRight, b.xMax() - x0);
    }
}

void ParallaxSystem::Build() {
    if (built) return;
    built = true;
    engine::Camera* cam = camera.Get();
    if (!cam) return;
    engine::GameObject& root = gameObject();
    const engine::Vec3 camPos = cam->transform().position();
    drawnCamera_ = camPos;
    drawnLeft_ = cam->ScreenToWorldPoint({0, 0, 0}).x;
    root.transform().SetPosition(camPos + kRootOffset);
    root.SetParent(&cam->gameObject(), true);
    engine::World& w = world();
    const std::string name = "decor_" + std::to_string(location);
    if (!w.HasTemplate(name)) return;
    engine::GameObject* decor = w.Instantiate(name, &root);
    if (!decor) return;
    decor->transform().SetLocalPosition({0, 0, 10});
    auto* info = decor->GetComponent<ParallaxInformation>();
    if (!info) return;
    layers = info->LocationComponent;
    for (DecorPart& part : layers) {
        WidenDistances(part);
        engine::GameObject* d0 = part.Decor[0].Get();
        if (part.isStatic || !d0) continue;
        // The second copy: the layer's art under a fresh layer object.
        engine::GameObject* copy = &d0->parent()->CreateChild(d0->name() + "_2");
        for (auto* r : d0->GetComponentsInChildren<engine::SpriteRenderer>()) {
            auto& art = copy->CreateChild("art");
            auto& s = art.AddComponent<engine::SpriteRenderer>();
            s.SetSprite(r->sprite());
            s.SetSortingLayerName(r->sortingLayerName());
            s.sortingOrder = r->sortingOrder;
            art.transform().SetLocalScale(r->transform().localScale());
            art.transform().SetLocalPosition(r->transform().localPosition());
        }
        copy->transform().SetLocalScale(d0->transform().localScale());
        const engine::Vec3 lp = d0->transform().localPosition();
        copy->transform().SetLocalPosition(
            {lp.x + part.distanceRight + std::fabs(part.distanceLeft), lp.y, 0});
        part.Decor[1] = copy;
    }
    root.transform().SetPosition(camPos);
    previousCameraPosition = camPos;
}

void ParallaxSystem::Step(float dx, float dy, float screenLeft) {
    speedX = dx;
    speedY = dy;
    for (DecorPart& part : layers) {
        const size_t slots = part.Decor.size();
        // One move per copy: the horizontal drift with the leapfrog, and the vertical drift (the
        // leapfrog reads only the other copy's x, so the order of the two makes no difference).
        for (size_t k = 0; k < slots; ++k) {
            engine::GameObject* copy = part.Decor[k].Get();
            if (!copy) continue;
            // Not kept: a kept pose under the camera makes each move of the camera walk the
            // whole background to forget it, and the layers move every frame anyway.
            engine::Vec3 p = copy->transform().positionUnkept();
            p.x -= speedX * part.DecorSpeed.x;
            p.y -= part.DecorSpeed.y * speedY;
            const float rightPoint = p.x + part.distanceRight;
            engine::GameObject* other = part.Decor[slots - 1 - k].Get();
            if (other && other != copy && rightPoint < screenLeft && speedX >= 0)
                p.x = other->transform().positionUnkept().x + std::fabs(part.distanceRight) +
                      std::fabs(part.distanceLeft) - part.DecorSpeed.x * speedX;
            copy->transform().SetPosition(p);
        }
    }
}

void ParallaxSystem::PrepareDraw() {
    engine::Camera* cam = camera.Get();
    if (!cam || !built) return;
    // The layers are a drawn frame behind the camera: they give back what it had moved by the
    // last frame drawn, from where it was then. (They always were: the race's follow camera moves
    // after them in the frame.)
    const engine::Vec3 seen = drawnCamera_;
    const float seenLeft = drawnLeft_;
    drawnCamera_ = cam->transform().position();
    drawnLeft_ = cam->ScreenToWorldPoint({0, 0, 0}).x;
    const float dx = seen.x - previousCameraPosition.x;
    const float dy = seen.y - previousCameraPosition.y;
    previousCameraPosition = seen;
    Step(dx, dy, seenLeft);
}

void ParallaxItemRotator::OnEnable() {
    if (rotationSpeeds.empty()) {
        SetEnabled(false);
        return;
    }
    speed = rotationSpeeds[static_cast<size_t>(
        world().random().Range(0, static_cast<int>(rotationSpeeds.size())))];
}

void ParallaxItemRotator::Update() { transform().Rotate(speed * engine::Time::DeltaTime()); }
