#pragma once
// The sound cues the race reads behind its loading overlay (content/race/race_sounds.json): what
// the car, Bob, pickups, enemies and the result screen play, which would otherwise be read from
// its file the first time it plays, in the middle of a race frame.
#include <string>
#include <vector>

namespace engine {
class AudioSystem;
}

namespace race_sounds {

// The clips of the cues the list names, each once, in the list's order. A cue the cue table
// doesn't have logs one line and is left out; an unreadable list logs one line and gives none.
std::vector<std::string> Clips();
// Has the audio backend read those clips now.
void Load(engine::AudioSystem& audio);

}  // namespace race_sounds
