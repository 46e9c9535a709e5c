#pragma once
#include <cstdint>

// A ticket for one play on one of the player's sound sources. The player hands a source to the
// next cue once a play has ended, so a ticket only acts while its play is the source's current
// one: an old ticket can't silence another cue's sound.
struct SoundSource {
    int index = -1;       // the source in the player's pool
    uint64_t serial = 0;  // which play on it
    explicit operator bool() const { return index >= 0; }
    bool operator==(const SoundSource&) const = default;
};
