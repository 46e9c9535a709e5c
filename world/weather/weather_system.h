#pragma once
// The race's weather: particle effects (snow, storms, sand, leaves, rain, embers, fog) drawn by a
// camera of their own over the race view. Level triggers switch effects and slide the weather view
// in from the right or out to the left at a point of the track.
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/xml_fields.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {
class Camera;
class ParticleSystem;
class World;
}  // namespace engine

enum class WeatherType : int32_t { Snow = 0, SnowStorm, Sand, SandStorm, Leaves, Rain, Ember, Fog };

template <>
struct xml::EnumInfo<WeatherType> {
    static constexpr std::string_view typeName = "WeatherType";
    static constexpr std::pair<WeatherType, std::string_view> members[] = {
        {WeatherType::Snow, "Snow"},     {WeatherType::SnowStorm, "SnowStorm"},
        {WeatherType::Sand, "Sand"},     {WeatherType::SandStorm, "SandStorm"},
        {WeatherType::Leaves, "Leaves"}, {WeatherType::Rain, "Rain"},
        {WeatherType::Ember, "Ember"},   {WeatherType::Fog, "Fog"}};
};

class WeatherSystem : public engine::Component {
public:
    enum class State { Default = 0, On = 1, Off = 2 };
    struct WeatherEffect {
        WeatherType Type = WeatherType::Snow;
        std::vector<engine::Handle<engine::ParticleSystem>> Effect;
    };
    static constexpr const char* kTemplate = "Weather";
    static constexpr const char* kLayer = "Weather";

    std::vector<WeatherEffect> WeatherEffects;
    bool Enabled = false;
    bool Move = true;
    engine::Vec2 MovementVelocity{0.3f, 0.1f};
    engine::Handle<engine::Camera> MainCamera;
    engine::Handle<engine::Camera> weatherCamera;
    engine::Vec2 Speed;
    State state = State::Default;
    WeatherType weatherType = WeatherType::Snow;

    static inline engine::Event<> initWeather;

    // The race's weather object, made from the template "Weather" when there is none.
    static WeatherSystem& instance();
    // Registers the template "Weather" (cameras and the particle effects from content/clips/particles).
    static void RegisterTemplate(engine::World& world);

    void Init(bool enable, engine::Camera* camera);
    void EnableEffect(WeatherType t);
    void DisableEffecct(WeatherType t);
    void OnWeather(engine::Vec3 position);
    void OffWeather(engine::Vec3 position);
    void CalculateSize();
    // The weather view's left edge on the screen, 0 (full screen) .. 1 or -1 (off the screen).
    float viewportX() const { return viewportX_; }
    bool IsEmitting(WeatherType t) const;

    void LateUpdate() override;

private:
    engine::Vec3 prevCameraPosition_;
    engine::Vec3 onPosition_, offPosition_;
    float viewportX_ = 0;
    void SetViewportX(float x);
};
