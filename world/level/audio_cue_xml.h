#pragma once
// Sound cues in level records are written by name ("OnDestroyWood"); a number naming a cue is read too.
#include "core/audio/audio_cue.h"
#include "core/config/xml_fields.h"

template <>
struct xml::Value<AudioCue> : xml::ScalarBase<AudioCue> {
    static std::string ElementName() { return "Action"; }
    static void Write(pugi::xml_node n, AudioCue v) { SetText(n, AudioCueName(v)); }
    static void Read(pugi::xml_node n, AudioCue& v, ReadContext& ctx, unsigned) {
        std::string t = TextOf(n);
        if (auto cue = AudioCueFromName(t)) {
            v = *cue;
            return;
        }
        // A number is taken only when it names a cue.
        if (auto number = ParseInt(t, INT32_MIN, INT32_MAX)) {
            const auto cue = static_cast<AudioCue>(*number);
            if (cue == AudioCue::None || AudioCueFromName(AudioCueName(cue))) {
                v = cue;
                return;
            }
        }
        ctx.Problem(n, "'" + t + "' is no sound cue");
    }
};
