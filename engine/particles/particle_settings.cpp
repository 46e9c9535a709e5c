#include "engine/particles/particle_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/data/resources.h"

namespace engine {
namespace {

using nlohmann::json;

Vec2 Range(const json& j, const char* key, Vec2 fallback) {
    if (!j.contains(key)) return fallback;
    const json& v = j[key];
    if (v.is_number()) return {v.get<float>(), v.get<float>()};
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
        return {v[0].get<float>(), v[1].get<float>()};
    return fallback;
}

Color ColorOf(const json& j, const char* key, Color fallback) {
    if (!j.contains(key) || !j[key].is_string()) return fallback;
    return Color::FromHex(j[key].get<std::string>().c_str());
}

}  // namespace

bool ParticleSettings::Parse(const std::string& text, ParticleSettings& s, std::string& error) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    s = ParticleSettings{};
    s.duration = j.value("duration", s.duration);
    s.looping = j.value("looping", s.looping);
    s.playOnAwake = j.value("playOnAwake", s.playOnAwake);
    s.useUnscaledTime = j.value("useUnscaledTime", s.useUnscaledTime);
    s.startLifetime = Range(j, "startLifetime", s.startLifetime);
    s.startSpeed = Range(j, "startSpeed", s.startSpeed);
    s.startSize = Range(j, "startSize", s.startSize);
    s.startRotation = Range(j, "startRotation", s.startRotation);
    s.angularVelocity = Range(j, "angularVelocity", s.angularVelocity);
    s.startColor = ColorOf(j, "startColor", s.startColor);
    s.endColor = ColorOf(j, "endColor", s.endColor);
    s.endSize = j.value("endSize", s.endSize);
    s.gravity = Range(j, "gravity", s.gravity);
    s.drag = j.value("drag", s.drag);
    s.rateOverTime = j.value("rateOverTime", s.rateOverTime);
    s.shapeRadius = j.value("shapeRadius", s.shapeRadius);
    s.direction = j.value("direction", s.direction);
    s.spread = j.value("spread", s.spread);
    s.maxParticles = std::clamp(j.value("maxParticles", s.maxParticles), 1, 10000);
    s.sprite = j.value("sprite", s.sprite);
    s.sortingLayer = j.value("sortingLayer", s.sortingLayer);
    s.sortingOrder = j.value("sortingOrder", s.sortingOrder);
    std::string stop = j.value("stopAction", "disable");
    s.stopAction = stop == "none"      ? StopAction::None
                   : stop == "destroy" ? StopAction::Destroy
                                       : StopAction::Disable;
    if (j.contains("bursts") && j["bursts"].is_array())
        for (const auto& b : j["bursts"])
            if (b.is_object()) s.bursts.push_back({b.value("time", 0.0f), std::max(0, b.value("count", 10))});
    return true;
}

ParticleSettings ParticleSettings::Load(const std::string& name, bool* ok) {
    ParticleSettings s;
    bool good = false;
    if (auto text = Resources::LoadText("clips/particles/" + name)) {
        std::string error;
        good = Parse(*text, s, error);
        if (!good) {
            Log::Error("Particle effect can't be read: clips/particles/" + name + " (" + error + ")");
            s = ParticleSettings{};
        }
    }
    if (ok) *ok = good;
    return s;
}

}  // namespace engine
