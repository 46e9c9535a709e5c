/*
 * Turns the JSON text of a particle effect into a ParticleSettings. Load fetches the text and
 * hands it to Parse, which starts from the defaults and overwrites them field by field, using the
 * helpers above it for ranges and colours. Only text that isn't a JSON object makes Parse fail; an
 * unsuitable range or colour falls back to its default.
 */
#include "engine/particles/particle_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"

namespace engine {
namespace {

using nlohmann::json;

// A single number fills both ends, so 3 becomes {3, 3}, and a two-number array is taken in its
// given order without sorting. Any other shape gives the fallback. Gravity comes through here as
// well, where the pair means x and y, so a lone number there pulls equally on both axes.
Vec2 Range(const json& j, const char* key, Vec2 fallback) {
    if (!j.contains(key)) return fallback;
    const json& v = j[key];
    if (v.is_number())
        return {engine::JsonAs<float>(v).value_or(0.0f), engine::JsonAs<float>(v).value_or(0.0f)};
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
        return {engine::JsonAs<float>(v[0]).value_or(0.0f), engine::JsonAs<float>(v[1]).value_or(0.0f)};
    return fallback;
}

Color ColorOf(const json& j, const char* key, Color fallback) {
    if (!j.contains(key) || !j[key].is_string()) return fallback;
    return Color::FromHex(j[key].get<std::string>().c_str());
}

}  // namespace

// On failure s is left as it was and error is set. On success everything s held before is
// replaced, bursts included.
bool ParticleSettings::Parse(const std::string& text, ParticleSettings& s, std::string& error) {
    json j = engine::ParseJsonOrDiscarded(text);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    s = ParticleSettings{};
    s.duration = engine::JsonGet(j, "duration", s.duration);
    s.looping = engine::JsonGet(j, "looping", s.looping);
    s.playOnAwake = engine::JsonGet(j, "playOnAwake", s.playOnAwake);
    s.useUnscaledTime = engine::JsonGet(j, "useUnscaledTime", s.useUnscaledTime);
    s.startLifetime = Range(j, "startLifetime", s.startLifetime);
    s.startSpeed = Range(j, "startSpeed", s.startSpeed);
    s.startSize = Range(j, "startSize", s.startSize);
    s.startRotation = Range(j, "startRotation", s.startRotation);
    s.angularVelocity = Range(j, "angularVelocity", s.angularVelocity);
    s.startColor = ColorOf(j, "startColor", s.startColor);
    s.endColor = ColorOf(j, "endColor", s.endColor);
    s.endSize = engine::JsonGet(j, "endSize", s.endSize);
    s.gravity = Range(j, "gravity", s.gravity);
    s.drag = engine::JsonGet(j, "drag", s.drag);
    s.rateOverTime = engine::JsonGet(j, "rateOverTime", s.rateOverTime);
    s.shapeRadius = engine::JsonGet(j, "shapeRadius", s.shapeRadius);
    s.direction = engine::JsonGet(j, "direction", s.direction);
    s.spread = engine::JsonGet(j, "spread", s.spread);
    // Bounds the particle storage whatever the file says: 0 becomes 1 and 50000 becomes 10000.
    s.maxParticles = std::clamp(engine::JsonGet(j, "maxParticles", s.maxParticles), 1, 10000);
    s.sprite = engine::JsonGet(j, "sprite", s.sprite);
    s.sortingLayer = engine::JsonGet(j, "sortingLayer", s.sortingLayer);
    s.sortingOrder = engine::JsonGet(j, "sortingOrder", s.sortingOrder);
    std::string stop = engine::JsonGet(j, "stopAction", "disable");
    // An unknown word counts as "disable".
    s.stopAction = stop == "none"      ? StopAction::None
                   : stop == "destroy" ? StopAction::Destroy
                                       : StopAction::Disable;
    // Entries that aren't objects are skipped, and a negative count becomes 0. An entry with only
    // a time of 0.5 becomes {0.5, 10}. File order is kept here; ParticleSystem::Play sorts by
    // time.
    if (j.contains("bursts") && j["bursts"].is_array())
        for (const auto& b : j["bursts"])
            if (b.is_object())
                s.bursts.push_back(
                    {engine::JsonGet(b, "time", 0.0f), std::max(0, engine::JsonGet(b, "count", 10))});
    return true;
}

// ok may be null. It receives false both when no text was loaded and when the text didn't parse,
// and the caller gets usable defaults in either case.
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
