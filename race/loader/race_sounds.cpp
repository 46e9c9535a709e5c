/*
 * Resolves a JSON list of cue names to audio clips through the cue table and has the audio system
 * preload them. Clips reads the list each time it is called, and Load passes its result on clip by
 * clip.
 */
#include "race/loader/race_sounds.h"

#include <algorithm>

#include "core/audio/audio_action_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"

namespace race_sounds {

namespace {
constexpr const char* kList = "race/race_sounds";
}  // namespace

std::vector<std::string> Clips() {
    std::vector<std::string> out;
    const auto text = engine::Resources::LoadText(kList);
    // A list that can't be loaded gives no clips and, unlike one that doesn't parse, logs nothing
    // here.
    if (!text) return out;
    const nlohmann::json doc = engine::ParseJsonOrDiscarded(*text);
    if (!doc.is_object()) {
        engine::Log::Error(std::string("The race's sound list can't be read: ") + kList);
        return out;
    }
    const AudioActionManager& cues = AudioActionManager::instance();
    for (const auto& entry : engine::JsonArray(doc, "cues")) {
        const std::string name = engine::JsonAs<std::string>(entry).value_or("");
        const AudioAction* cue = cues.Find(name);
        if (!cue) {
            engine::Log::Warning("The race's sound list names no cue '" + name + "'");
            continue;
        }
        // Cues can share a clip; one that is already listed is skipped, so Load preloads it once.
        for (const AudioActionClip& c : cue->clips)
            if (std::find(out.begin(), out.end(), c.clip) == out.end()) out.push_back(c.clip);
    }
    return out;
}

void Load(engine::AudioSystem& audio) {
    for (const std::string& clip : Clips()) audio.Preload(clip);
}

}  // namespace race_sounds
