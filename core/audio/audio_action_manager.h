#pragma once
// The cue table: one entry per cue name, read from the data asset "Audio/AudioActionManager".
// Entries are templates; every play works on a copy.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/audio/audio_action.h"

class AudioActionManager {
public:
    static constexpr const char* kAssetName = "Audio/AudioActionManager";

    // The table, loaded on first use; an empty one when the asset is missing or unreadable.
    static AudioActionManager& instance();
    static void ResetInstance();
    static bool FromText(std::string_view text, AudioActionManager& out, std::string_view source);

    // The entry of that name, nullptr when there is none.
    const AudioAction* Find(const std::string& name) const;
    size_t size() const { return actions_.size(); }

private:
    std::map<std::string, std::unique_ptr<AudioAction>> actions_;
};
