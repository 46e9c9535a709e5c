/*
 * Draws the weather particles far from the track through a camera of their own, and slides that
 * camera's screen rectangle to bring the weather in or out. The template builds the camera and the
 * emitters, and instance() finds or makes the object that holds them. Init must hand over the main
 * camera and the enable flag first, because EnableEffect, DisableEffecct and LateUpdate do nothing
 * while Enabled is false. OnWeather and OffWeather only store a track point and a state;
 * LateUpdate then follows that point across the screen until the slide ends.
 */
#include "world/weather/weather_system.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/layer_table.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_slot.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"

namespace {

// Far below the track, so the weather camera sees only the weather.
constexpr engine::Vec3 kWeatherOrigin{0, -5000, 0};

// One row becomes one child emitter with its own WeatherEffects entry. A type may have several
// rows, as SandStorm does, so code that looks up a type has to go through the whole list instead
// of stopping at the first match.
struct EffectFile {
    WeatherType type;
    const char* file;
    engine::Vec2 offset;  // emitter position from the weather camera's centre
};
constexpr EffectFile kEffects[] = {
    {WeatherType::Snow, "weather_snow", {4, 22}},
    {WeatherType::SnowStorm, "weather_snowstorm", {40, 10}},
    {WeatherType::Sand, "weather_sand", {40, 0}},
    {WeatherType::SandStorm, "weather_sandstorm", {42, 2}},
    {WeatherType::SandStorm, "weather_sandstorm_haze", {0, 0}},
    {WeatherType::Leaves, "weather_leaves", {20, 20}},
    {WeatherType::Rain, "weather_rain", {8, 24}},
    {WeatherType::Ember, "weather_ember", {0, -24}},
    {WeatherType::Fog, "weather_fog", {0, -6}},
};

}  // namespace

void WeatherSystem::RegisterTemplate(engine::World& world) {
    world.RegisterTemplate(kTemplate, [] {
        auto o = engine::GameObject::Make("Weather");
        const int layer = engine::LayerMask::NameToLayer(kLayer);
        auto& camObject = o->CreateChild("WeatherCamera");
        auto& cam = camObject.AddComponent<engine::Camera>();
        cam.clearColor = false;
        cam.depth = 1;
        cam.orthographicSize = 18;
        // The mask has one bit per layer, so layer 3 gives 1u << 3 = 8. A negative index means the
        // layer name is unknown; shifting by it would be undefined, so the camera then keeps its
        // default mask.
        if (layer >= 0) cam.cullingMask = 1u << layer;
        auto& ws = o->AddComponent<WeatherSystem>();
        ws.weatherCamera = &cam;
        for (const EffectFile& e : kEffects) {
            auto& fx = o->CreateChild(e.file);
            fx.transform().SetLocalPosition(engine::Vec3(e.offset, 0));
            auto& ps = fx.AddComponent<engine::ParticleSystem>(engine::ParticleSettings::Load(e.file));
            // Nothing may emit before EnableEffect chooses a type, and a stopped emitter must stay
            // usable because the same one is played again later. Both settings override whatever
            // the loaded file says.
            ps.settings.playOnAwake = false;
            ps.settings.stopAction = engine::ParticleSettings::StopAction::None;
            ws.WeatherEffects.push_back({e.type, {&ps}});
        }
        // This comes after the children are made, so the camera's mask covers every emitter.
        if (layer >= 0) o->SetLayerRecursively(layer);
        return o;
    });
}

namespace {
WeatherSystem& MakeWeather(engine::World& world) {
    engine::GameObject* made = world.HasTemplate(WeatherSystem::kTemplate)
                                   ? world.Instantiate(WeatherSystem::kTemplate, kWeatherOrigin)
                                   : nullptr;
    if (made)
        if (auto* ws = made->GetComponent<WeatherSystem>()) return *ws;
    // No template: a bare weather object without effects.
    return world.CreateObject("Weather").AddComponent<WeatherSystem>();
}
}  // namespace

WeatherSystem& WeatherSystem::instance() {
    return engine::SceneSlot<WeatherSystem>::Of().GetOrFindOrMake(MakeWeather);
}

// The order matters: CalculateSize reads MainCamera, and listeners of initWeather call
// EnableEffect, which returns at once unless Enabled is already set. The zeroed previous position
// tells LateUpdate that there is no earlier frame to measure a speed from.
void WeatherSystem::Init(bool enable, engine::Camera* camera) {
    MainCamera = camera;
    Enabled = enable;
    prevCameraPosition_ = {};
    CalculateSize();
    initWeather.Raise();
}

// Stops every emitter before playing those of t, so one type runs at a time and a type that is
// already running is restarted. weatherType also decides whether OnWeather and OffWeather react;
// DisableEffecct leaves it as it is.
void WeatherSystem::EnableEffect(WeatherType t) {
    if (!Enabled) return;
    weatherType = t;
    for (auto& e : WeatherEffects)
        for (auto& h : e.Effect)
            if (auto* ps = h.Get()) ps->Stop();
    for (auto& e : WeatherEffects)
        if (e.Type == t)
            for (auto& h : e.Effect)
                if (auto* ps = h.Get()) ps->Play();
}

void WeatherSystem::DisableEffecct(WeatherType t) {
    if (!Enabled) return;
    for (auto& e : WeatherEffects)
        if (e.Type == t)
            for (auto& h : e.Effect)
                if (auto* ps = h.Get()) ps->Stop();
}

bool WeatherSystem::IsEmitting(WeatherType t) const {
    for (const auto& e : WeatherEffects)
        if (e.Type == t)
            for (const auto& h : e.Effect)
                if (auto* ps = h.Get(); ps && ps->isEmitting()) return true;
    return false;
}

// Only snow and rain slide; for other types the view and state stay untouched. The view starts at
// 1, just past the right edge with its camera off, and LateUpdate pulls it in as the point crosses
// the screen.
void WeatherSystem::OnWeather(engine::Vec3 position) {
    if (weatherType != WeatherType::Snow && weatherType != WeatherType::Rain) return;
    SetViewportX(1);
    onPosition_ = position;
    state = State::On;
}

void WeatherSystem::OffWeather(engine::Vec3 position) {
    if (weatherType != WeatherType::Snow && weatherType != WeatherType::Rain) return;
    SetViewportX(0);
    offPosition_ = position;
    state = State::Off;
}

void WeatherSystem::CalculateSize() {
    if (auto* cam = weatherCamera.Get())
        if (auto* main = MainCamera.Get()) cam->orthographicSize = main->orthographicSize;
}

void WeatherSystem::SetViewportX(float x) {
    viewportX_ = x;
    if (auto* cam = weatherCamera.Get()) {
        // The camera's rectangle is clipped to the screen; its view keeps the full width.
        const float left = std::clamp(x, 0.0f, 1.0f);
        // For x = 0.25 the rectangle runs from 0.25 to 1, for x = -0.25 from 0 to 0.75. At 1 and
        // -1 the width is 0 and the camera is switched off.
        const float right = std::clamp(x + 1, 0.0f, 1.0f);
        cam->rect = engine::Rect{left, 0, std::max(0.0f, right - left), 1};
        cam->SetEnabled(right - left > 0);
    }
}

void WeatherSystem::LateUpdate() {
    if (!Enabled) return;
    auto* main = MainCamera.Get();
    if (!main) return;
    const engine::Vec3 cam = main->transform().position();
    if (prevCameraPosition_.x != 0 || prevCameraPosition_.y != 0 || prevCameraPosition_.z != 0)
        Speed = {cam.x - prevCameraPosition_.x, cam.y - prevCameraPosition_.y};
    prevCameraPosition_ = cam;
    if (Move) {
        const float t = std::clamp(engine::Time::DeltaTime(), 0.0f, 1.0f);
        engine::Vec3 p = transform().position();
        // Speed is the camera's movement per frame, not per second. Horizontally it counts for at
        // most 1 either way: a move of 2 units with t = 0.02 shifts the object by 0.3 * 1 * 0.02 =
        // 0.006. The vertical part has no such limit.
        p.x += MovementVelocity.x * std::clamp(Speed.x, -1.0f, 1.0f) * t;
        p.y += MovementVelocity.y * Speed.y * t;
        transform().SetPosition(p);
    }
    const float width = engine::Camera::ScreenSize().x;
    if (state == State::Off) {
        const float s = main->WorldToScreenPoint(offPosition_).x / width;
        // The right edge of the weather follows the point: at 0.7 of the screen width x is -0.3
        // and the weather covers 0 to 0.7. Once the point has passed the left edge, x drops below
        // -1 and the slide ends.
        SetViewportX(s - 1);
        if (viewportX_ < -1) {
            state = State::Default;
            SetViewportX(-1);
        }
    } else if (state == State::On) {
        const float s = main->WorldToScreenPoint(onPosition_).x / width;
        // Here the left edge follows the point, so at 0.7 the weather covers 0.7 to 1. It fills
        // the screen when the point leaves on the left.
        SetViewportX(s);
        if (viewportX_ < 0) {
            state = State::Default;
            SetViewportX(0);
        }
    }
}
