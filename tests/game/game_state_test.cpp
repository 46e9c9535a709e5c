/*
 * Sends Game::OnStateChange through the states and checks the current and previous state, time
 * scale, music, paused sound and the event that follows. The states are static in Game, so within
 * a test each call builds on the one before; what Race does, for example, depends on the state
 * being left. The fixture collects the event arguments, and MusicClip reads the current music back
 * through the audio manager.
 */
#include <gtest/gtest.h>

#include "core/audio/audio.h"
#include "core/audio/audio_manager.h"
#include "core/game/game.h"
#include "core/game/race_link.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "support/game_fixture.h"

namespace {

using S = Game::gameState;

struct StateTest : GameFixture {
    std::vector<S> raised;
    void SetUp() override {
        GameFixture::SetUp();
        Game::OnGameStateChanged.Add([this](S s) { raised.push_back(s); });
    }
    std::string MusicClip() {
        AudioManager* m = AudioManager::instance();
        // No manager or a negative music value reads as an empty name, so a test fails on its
        // comparison instead of calling through a null pointer.
        if (!m || m->backgroundMusic() < 0) return "";
        return m->Resolve(m->musicTicket())->clipName();
    }
};

// Takes the place of the race controller behind RaceLink and counts how often the game switches
// the car and Bob on.
struct FakeRace : engine::Component, IGameRace {
    int switchedOn = 0;
    void SwitchOnCarAndBob() override { ++switchedOn; }
};

}  // namespace

TEST_F(StateTest, EveryStateSetsItsTimeScaleMusicAndEventArgument) {
    struct Case {
        S state;
        float timeScale;    // -1: left as it was
        const char* music;  // clip that plays as music afterwards, "" = the one before stays
    };
    const Case cases[] = {
        {S::None, -1, ""},
        {S::Preloader, 1, "OnPreloadMusic"},
        {S::Menu, 1, "OnMainMenuMusic"},
        {S::Comics, -1, "OnStartComixMusic"},
        {S::Garage, 1, "OnGarageMusic"},
        {S::PausedRace, 0, ""},
        {S::PreRace, 0, ""},
        {S::Race, 1, ""},
        {S::Finish, -1, ""},
        {S::Fortune, -1, "OnFortuneGame"},
        {S::FinalComics, 0, ""},
        {S::Map, 1, "OnGarageMusic"},
        {S::Settings, 1, ""},
        {S::mailBox, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Game::StateName(c.state));
        // PausedRace comes before other cases in the table and leaves sound and music paused, so
        // each pass has to resume both first.
        Audio::Resume();
        Audio::ResumeBackgroundMusic();
        Audio::PlayBackgroundMusic("OnClick");  // a known "before" music
        // 0.5 differs from both values a state can set here, 0 and 1. Comics (-1) must therefore
        // still read 0.5 afterwards, while Menu must read 1.
        engine::Time::SetTimeScale(0.5f);
        raised.clear();
        S before = Game::p_currentState;
        Game::OnStateChange(c.state);
        EXPECT_EQ(Game::p_currentState, c.state);
        EXPECT_EQ(Game::p_previousState, before);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.timeScale < 0 ? 0.5f : c.timeScale);
        EXPECT_EQ(MusicClip(), std::string(c.music).empty() ? "OnClick" : c.music);
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0], c.state);
    }
}

TEST_F(StateTest, GameplayMusicIsOneOfTheRaceLoops) {
    Game::OnStateChange(S::Trip);
    std::string clip = MusicClip();
    // rfind with position 0 is a prefix test, so any clip whose name starts this way passes.
    EXPECT_TRUE(clip.rfind("OnGamePlayMusic", 0) == 0) << clip;
}

TEST_F(StateTest, PrevStateSwapsTheTwoStatesAndPassesTheOneLeft) {
    Game::OnStateChange(S::Map);
    Game::OnStateChange(S::Fortune);
    EXPECT_EQ(MusicClip(), "OnFortuneGame");
    raised.clear();
    // Current Fortune and previous Map trade places. The event carries Fortune, the state being
    // left, whereas an ordinary change carries the state being entered.
    Game::OnStateChange(S::PrevState);
    EXPECT_EQ(Game::p_currentState, S::Map);
    EXPECT_EQ(Game::p_previousState, S::Fortune);
    EXPECT_EQ(MusicClip(), "OnGarageMusic");
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], S::Fortune);
    // And back again.
    Game::OnStateChange(S::PrevState);
    EXPECT_EQ(Game::p_currentState, S::Fortune);
    EXPECT_EQ(Game::p_previousState, S::Map);
}

TEST_F(StateTest, StoredPrevStateOrUnknownValueLogsAndLeavesTime) {
    engine::LogCapture log;
    Game::OnStateChange(S::Map);
    Game::OnStateChange(S::PrevState);  // previous was None: current None, previous Map
    // Put where the swap will pick it up, PrevState itself becomes the current state. It has no
    // time scale of its own, so 0.25 must survive.
    Game::p_previousState = S::PrevState;
    engine::Time::SetTimeScale(0.25f);
    Game::OnStateChange(S::PrevState);
    EXPECT_EQ(Game::p_currentState, S::PrevState);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.25f);
    // The backslash keeps the two question marks and the exclamation mark from forming a trigraph,
    // which older C++ modes would turn into a vertical bar.
    EXPECT_TRUE(log.Contains("wtf?\?!"));
    Game::OnStateChange(static_cast<S>(40));
    EXPECT_EQ(static_cast<int>(Game::p_currentState), 40);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.25f);
}

TEST_F(StateTest, ReenteringMapKeepsItsMusicRunning) {
    Game::OnStateChange(S::Map);
    Seconds(1);
    AudioManager* m = AudioManager::instance();
    double t = m->Resolve(m->musicTicket())->time();
    // The clip must have moved on from its start, or a restart would go unnoticed in the
    // comparison below.
    EXPECT_GT(t, 0.5);
    Game::OnStateChange(S::Map);
    EXPECT_EQ(Game::p_previousState, S::Map);
    // No frame runs between the two readings, so an equal position means the clip was not started
    // again.
    EXPECT_DOUBLE_EQ(m->Resolve(m->musicTicket())->time(), t);
}

TEST_F(StateTest, PauseThenRaceResumesSoundButLeavesCarAndBob) {
    auto& race = world->CreateObject("race").AddComponent<FakeRace>();
    RaceLink::Register(race);
    Game::OnStateChange(S::Trip);  // race music
    Game::OnStateChange(S::Race);
    EXPECT_EQ(race.switchedOn, 1);
    Audio::PlayAction(Audio::Action::OnBulletRicochet);
    Game::OnStateChange(S::PausedRace);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(Audio::paused());
    EXPECT_TRUE(Audio::pausedBackground());
    Game::OnStateChange(S::Race);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(Audio::paused());
    EXPECT_FALSE(Audio::pausedBackground());
    // Still 1: the first entry into Race, from Trip, made the call, and coming back from
    // PausedRace must not repeat it.
    EXPECT_EQ(race.switchedOn, 1);
}

TEST_F(StateTest, PreRaceThenRaceSwitchesCarAndBobOn) {
    auto& race = world->CreateObject("race").AddComponent<FakeRace>();
    RaceLink::Register(race);
    Game::OnStateChange(S::PreRace);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
    Game::OnStateChange(S::Race);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(race.switchedOn, 1);
}

TEST_F(StateTest, RaceWithoutARaceControllerDoesNothingMore) {
    Game::OnStateChange(S::Race);
    EXPECT_EQ(Game::p_currentState, S::Race);
}

TEST_F(StateTest, GarageResumesPausedSoundFirst) {
    Game::OnStateChange(S::Map);
    Game::OnStateChange(S::PausedRace);
    // Leaves the paused race without passing through Race, so Garage itself has to lift the pause
    // or its music would stay silent.
    Game::OnStateChange(S::Garage);
    EXPECT_FALSE(Audio::paused());
    EXPECT_FALSE(Audio::pausedBackground());
    EXPECT_TRUE(Audio::isBackgroundMusicPlaying());
}
