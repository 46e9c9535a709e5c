/*
 * Reads the cue table from JSON and finds entries in it by name. The World's service loads the
 * asset when it is constructed, through the same FromText that accepts any text. Damage is
 * contained by level: a document of the wrong shape is refused as a whole, an entry without a name
 * is skipped, and a bad clip or play type costs no more than itself.
 */
#include "core/audio/audio_action_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"

namespace {
// Takes the number or the name of a play type. On false, out is left untouched, so the caller's
// default stands.
bool ReadPlayType(const nlohmann::json& v, AudioAction::PlayType& out) {
    if (v.is_number_integer()) {
        int i = engine::JsonAs<int>(v).value_or(0);
        // The range matches the enum's values 0 to 2, so 3 is refused before the cast. A new play
        // type needs this bound and the names below extended.
        if (i < 0 || i > 2) return false;
        out = static_cast<AudioAction::PlayType>(i);
        return true;
    }
    if (!v.is_string()) return false;
    const std::string s = v.get<std::string>();
    if (s == "InTurn")
        out = AudioAction::PlayType::InTurn;
    else if (s == "AllInOnce")
        out = AudioAction::PlayType::AllInOnce;
    else if (s == "Random")
        out = AudioAction::PlayType::Random;
    else
        return false;
    return true;
}
}  // namespace

AudioActionManager::AudioActionManager(engine::World&) {
    // The result can be ignored: FromText adds nothing to the table when it refuses a document.
    if (auto text = engine::Resources::LoadText(kAssetName)) FromText(*text, *this, kAssetName);
}

AudioActionManager& AudioActionManager::instance() {
    return engine::World::Current().Service<AudioActionManager>();
}

// Pointers obtained from Find end with the dropped table; the next instance() call makes a new
// one.
void AudioActionManager::ResetInstance() { engine::World::Current().DropService<AudioActionManager>(); }

bool AudioActionManager::FromText(std::string_view text, AudioActionManager& out, std::string_view source) {
    auto doc = engine::ParseJsonOrDiscarded(text);
    // The order matters: "actions" is looked up after the document is known to be an object, as
    // indexing another JSON type by key throws.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("actions") || !doc["actions"].is_array()) {
        engine::Log::Error(std::string(source) + ": not a cue table; no cue will play");
        return false;
    }
    const auto& actions = doc["actions"];
    for (size_t i = 0; i < actions.size(); ++i) {
        const auto& a = actions[i];
        // The zero-based position is put into the warnings, since an entry without a name can't be
        // pointed out otherwise.
        std::string where = std::string(source) + ": actions[" + std::to_string(i) + "]";
        if (!a.is_object() || !a.contains("name") || !a["name"].is_string()) {
            engine::Log::Warning(where + " has no name; skipped");
            continue;
        }
        auto action = std::make_unique<AudioAction>();
        std::string name = a["name"].get<std::string>();
        action->isBackground = engine::JsonGet(a, "isBackground", false);
        if (a.contains("playType") && !ReadPlayType(a["playType"], action->playType))
            engine::Log::Warning(where + " (" + name + "): unknown playType; playing in turn");
        // Without a clip list the entry is still stored; InvokeAction returns early for it and
        // nothing sounds.
        if (a.contains("clips") && a["clips"].is_array()) {
            for (const auto& c : a["clips"]) {
                // A clip without a text name is dropped silently, and the rest of the list keeps
                // its order.
                if (!c.is_object() || !c.contains("clip") || !c["clip"].is_string()) continue;
                AudioActionClip clip;
                clip.clip = c["clip"].get<std::string>();
                clip.loop = engine::JsonGet(c, "loop", false);
                clip.volume = engine::JsonGet(c, "volume", 1.0f);
                action->clips.push_back(std::move(clip));
            }
        }
        // The first entry of a name wins and later ones are dropped without a warning. Entries
        // already in out are kept as well, so reading a second text adds to the table.
        if (!out.actions_.count(name)) out.actions_.emplace(std::move(name), std::move(action));
    }
    return true;
}

const AudioAction* AudioActionManager::Find(const std::string& name) const {
    // The match is exact, including upper and lower case.
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second.get();
}
