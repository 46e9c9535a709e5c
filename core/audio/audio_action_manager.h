#pragma once
// The cue table: one entry per cue name, read from the data asset "Audio/AudioActionManager".
// Entries are templates; every play works on a copy.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/audio/audio_action.h"

namespace engine {
class World;
}

class AudioActionManager {
public:
    static constexpr const char* kAssetName = "Audio/AudioActionManager";

    AudioActionManager() = default;
    // The World's table, loaded from the asset; an empty one when it is missing or unreadable.
    explicit AudioActionManager(engine::World& world);

    // The current World's table (made on first use).
    static AudioActionManager& instance();
    static void ResetInstance();
    static bool FromText(std::string_view text, AudioActionManager& out, std::string_view source);

    // The entry of that name, nullptr when there is none.
    const AudioAction* Find(const std::string& name) const;
    size_t size() const { return actions_.size(); }

private:
    std::map<std::string, std::unique_ptr<AudioAction>> actions_;
};
