// With the music switched off a race pause leaves no pause flag behind, so a later return to the
// race (after a revive or the teleport at a later location's start) still switches the car and Bob on.
#include <gtest/gtest.h>

#include "core/audio/audio.h"
#include "core/audio/sound_source.h"
#include "core/game/game.h"
#include "core/game/race_link.h"
#include "core/progress/progress.h"
#include "engine/scene/world.h"

namespace {
class CountingRace : public engine::Component, public IGameRace {
public:
    int switchedOn = 0;
    void SwitchOnCarAndBob() override { ++switchedOn; }
};
}  // namespace

TEST(RaceAudio, WithMusicOffPauseReviveAndTeleportStillSwitchTheCarOn) {
    for (bool music : {true, false}) {
        SCOPED_TRACE(music ? "music on" : "music off");
        engine::World world;
        Game::ResetStatics();
        Audio::musicEnabled(music);
        Audio::PlayBackgroundMusic("music_gameplay");
        auto& race = world.CreateObject("Race").AddComponent<CountingRace>();
        RaceLink::Register(race);
        Game::OnStateChange(Game::gameState::PreRace);
        Game::OnStateChange(Game::gameState::Race);  // the start
        Game::OnStateChange(Game::gameState::PausedRace);
        Game::OnStateChange(Game::gameState::Race);  // resumed: the car was never off
        EXPECT_FALSE(Audio::pausedBackground());
        EXPECT_FALSE(Audio::paused());
        const int afterResume = race.switchedOn;
        Game::OnStateChange(Game::gameState::PreRace);  // the revive offer, or the teleport flash
        Game::OnStateChange(Game::gameState::Race);
        EXPECT_EQ(race.switchedOn, afterResume + 1);
        RaceLink::Unregister();
    }
}
