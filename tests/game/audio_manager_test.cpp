/*
 * Checks the audio player through the game's calls: cue lookup, the pool of sources, the music
 * slot, pausing and clips played in turn. A play takes a source off the free stack and returns a
 * ticket made of its index and a serial, which tells apart successive uses of one source. Ended
 * sources return to the stack as frames pass, so tests run Frame, Frames or Seconds before they
 * count. The counts rest on a pool that starts with 50 sources, of which music holds one while it
 * is set.
 */
#include "core/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/audio/audio.h"
#include "core/audio/audio_action.h"
#include "core/audio/audio_action_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "support/game_fixture.h"

namespace {

struct AudioTest : GameFixture {
    // Asked for anew on each use, because the manager is replaced once its object is destroyed.
    AudioManager& M() { return *AudioManager::instance(); }
    // Every source is in exactly one place: free, in use, or the music slot.
    void ExpectPoolConsistent() {
        AudioManager& m = M();
        // A multiset keeps duplicates, so an index listed twice makes it larger than the set built
        // from it below.
        std::multiset<int> seen;
        for (int i : m.allClips()) seen.insert(i);
        // The music source is not listed in allClips, and a negative index means there is none.
        if (m.backgroundMusic() >= 0) seen.insert(m.backgroundMusic());
        // With music set and no effects, 1 seen and 49 free make the 50 sources.
        EXPECT_EQ(seen.size() + m.freeCount(), m.sourceCount());
        std::set<int> unique(seen.begin(), seen.end());
        EXPECT_EQ(unique.size(), seen.size());
    }
    double Length(const std::string& clip) {
        const engine::AudioClip* c = engine::AudioClips::Get(clip);
        // An unknown clip gives 0, which the cue check treats as a missing sound. In a wait such
        // as Length + 0.2 it would leave only the margin.
        return c ? c->length : 0;
    }
};

}  // namespace

TEST_F(AudioTest, EveryCueHasAnEntryAndABuiltSoundExceptTheThreeWithout) {
    const std::set<AudioCue> withoutEntry = {AudioCue::OnBuyMagnet, AudioCue::OnBuyTurbo,
                                             AudioCue::OnBuyTripleRockets};
    AudioActionManager& table = AudioActionManager::instance();
    EXPECT_EQ(table.size(), 96u);
    // 99 cues less the three without an entry give the 96 entries above.
    EXPECT_EQ(AllAudioCues().size(), 99u);
    for (AudioCue cue : AllAudioCues()) {
        SCOPED_TRACE(AudioCueName(cue));
        const AudioAction* entry = table.Find(AudioCueName(cue));
        if (withoutEntry.count(cue)) {
            EXPECT_EQ(entry, nullptr);
            continue;
        }
        // Guards the uses of entry below. A failed ASSERT leaves the whole test, so the cues after
        // it go unchecked.
        ASSERT_NE(entry, nullptr);
        ASSERT_FALSE(entry->clips.empty());
        for (const auto& c : entry->clips) EXPECT_GT(Length(c.clip), 0.0) << c.clip;
    }
}

TEST_F(AudioTest, CuesWithoutAnEntryPlayNothing) {
    EXPECT_FALSE(Audio::PlayAction(Audio::Action::None));
    EXPECT_FALSE(Audio::PlayAction(Audio::Action::OnBuyTurbo));
    // 107 is no named cue. Its name falls back to its digits, and the table has no entry under
    // that.
    EXPECT_FALSE(Audio::PlayAction(static_cast<AudioCue>(107)));
    EXPECT_EQ(AudioCueName(static_cast<AudioCue>(107)), "107");
    EXPECT_TRUE(M().allClips().empty());
}

TEST_F(AudioTest, FiftyOneEffectsGrowThePoolByOneAndAllComeBack) {
    std::vector<SoundSource> tickets;
    // One more play than the 50 sources the pool starts with.
    for (int i = 0; i < 51; ++i) tickets.push_back(M().Play("OnClick", 1, false));
    EXPECT_EQ(M().sourceCount(), 51u);
    EXPECT_EQ(M().freeCount(), 0u);
    EXPECT_EQ(M().allClips().size(), 51u);
    Seconds(Length("OnClick") + 0.2);
    EXPECT_TRUE(M().allClips().empty());
    // The extra source stays in the pool, so 51 are free afterwards and not 50.
    EXPECT_EQ(M().freeCount(), 51u);
    ExpectPoolConsistent();
}

TEST_F(AudioTest, SameMusicTwiceNeitherRestartsNorChangesIt) {
    Audio::PlayBackgroundMusic("OnGarageMusic", 0.7f, true);
    // Lets the clip move off its beginning, so that a restart would show in time().
    Seconds(0.5);
    engine::AudioSource* s = M().Resolve(M().musicTicket());
    double t = s->time();
    Audio::PauseBackgroundMusic();
    EXPECT_TRUE(Audio::pausedBackground());
    // Volume and loop differ from the first call on purpose: for the music already set, both are
    // ignored and only the paused flag is cleared.
    Audio::PlayBackgroundMusic("OnGarageMusic", 0.2f, false);
    EXPECT_FALSE(Audio::pausedBackground());
    EXPECT_FLOAT_EQ(s->volume, 0.7f);
    EXPECT_TRUE(s->loop);
    EXPECT_DOUBLE_EQ(s->time(), t);
    EXPECT_FALSE(s->isPlaying());  // paused music is not started by it
    ExpectPoolConsistent();
}

TEST_F(AudioTest, MusicCueWhileMusicIsOffStartsWhenItIsSwitchedOn) {
    Audio::musicEnabled(false);
    Audio::PlayAction(Audio::Action::OnMainMenuMusic);
    // The cue claims the music slot even while music is off, which gives the switch below
    // something to start.
    EXPECT_GE(M().backgroundMusic(), 0);
    EXPECT_FALSE(Audio::isBackgroundMusicPlaying());
    Audio::musicEnabled(true);
    EXPECT_TRUE(Audio::isBackgroundMusicPlaying());
    EXPECT_EQ(M().Resolve(M().musicTicket())->clipName(), "OnMainMenuMusic");
}

TEST_F(AudioTest, PauseAndResumeEffects) {
    SoundSource s = M().Play("OnStartRevive", 1, false);
    Frames(3);
    Audio::Pause();
    EXPECT_TRUE(Audio::paused());
    double t = M().Resolve(s)->time();
    Frames(30);
    // Thirty frames pass without moving the playback position, so the later rise can come only
    // from Resume.
    EXPECT_DOUBLE_EQ(M().Resolve(s)->time(), t);
    EXPECT_EQ(M().allClips().size(), 1u);  // a paused source is not reclaimed
    Audio::Resume();
    EXPECT_FALSE(Audio::paused());
    Frames(2);
    EXPECT_GT(M().Resolve(s)->time(), t);
}

TEST_F(AudioTest, SwitchingSoundOffStopsEveryEffectOnce) {
    for (int i = 0; i < 5; ++i) Audio::PlayAction(Audio::Action::OnShootGun1);
    Audio::PlayAction(Audio::Action::OnGarageMusic);
    Audio::soundEnabled(false);
    EXPECT_TRUE(M().allClips().empty());
    EXPECT_EQ(M().freeCount(), 49u);  // the music keeps its source
    ExpectPoolConsistent();
    auto silent = Audio::PlayAction(Audio::Action::OnShootGun1);
    // A cue that has an entry still returns an action while sound is off, but one without sources.
    // A cue with no entry returns nothing at all.
    ASSERT_TRUE(silent);
    EXPECT_TRUE(silent->sources().empty());
}

TEST_F(AudioTest, AfterQuietFramesEachNewEffectAndCueIsStillReclaimedWhenItEnds) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Seconds(0.5);  // nothing playing
        ASSERT_TRUE(M().allClips().empty());
        ASSERT_EQ(M().liveActions(), 0u);
        const size_t free = M().freeCount();
        // Round 1 goes through a cue and rounds 0 and 2 play directly, so each way of starting is
        // tried after a quiet spell, when nothing is left to reclaim.
        if (round == 1)
            Audio::PlayAction(Audio::Action::OnClick);
        else
            M().Play("OnClick", 1, false);
        EXPECT_EQ(M().freeCount(), free - 1);
        Seconds(Length("OnClick") + 0.1);
        EXPECT_TRUE(M().allClips().empty());
        EXPECT_EQ(M().liveActions(), 0u);
        EXPECT_EQ(M().freeCount(), free);
        ExpectPoolConsistent();
    }
    // A cue that plays nothing (sound off) is let go at the next frame.
    Audio::soundEnabled(false);
    Seconds(0.5);
    ASSERT_TRUE(Audio::PlayAction(Audio::Action::OnShootGun1));
    // The action is counted although it has no source, until the next frame drops it.
    EXPECT_EQ(M().liveActions(), 1u);
    Frames(1);
    EXPECT_EQ(M().liveActions(), 0u);
}

TEST_F(AudioTest, OldTicketCantSilenceTheNextCueOnTheSameSource) {
    auto first = Audio::PlayAction(Audio::Action::OnClick);
    ASSERT_TRUE(first);
    int index = first->sources()[0].index;
    Seconds(Length("OnClick") + 0.1);  // ended and reclaimed
    // The next play takes the same source back off the free stack.
    SoundSource next = M().Play("OnStartRevive", 1, false);
    // Unless both plays share an index, the stale stops below prove nothing.
    ASSERT_EQ(next.index, index);
    // A stale stop from the first cue (its handle may be gone by now).
    if (AudioAction* a = first.Get()) a->Stop();
    // The index matches and only the serial is one too old. Comparing indexes alone would silence
    // the new clip.
    M().StopTicket(SoundSource{index, next.serial - 1});
    EXPECT_TRUE(M().Resolve(next)->isPlaying());
}

TEST_F(AudioTest, InTurnCueStoppedDuringItsSecondClipEnds) {
    AudioAction action;
    action.playType = AudioAction::PlayType::InTurn;
    action.clips = {{"OnClick", false, 1}, {"OnStartRevive", false, 1}, {"OnClickExit", false, 1}};
    action.InvokeAction();
    ASSERT_EQ(action.sources().size(), 1u);
    Seconds(Length("OnClick") + 0.1);
    ASSERT_EQ(action.sources().size(), 2u);
    // Sources are appended as each clip starts, so entry 1 belongs to the second clip.
    SoundSource second = action.sources()[1];
    EXPECT_EQ(M().Resolve(second)->clipName(), "OnStartRevive");
    action.Stop();
    EXPECT_FALSE(M().IsPlayingOrPaused(second));
    EXPECT_FALSE(action.IsSequenceRunning());
    // Gives the third clip time to start, which it would if Stop had ended only the sound and not
    // the sequence.
    Seconds(2);
    EXPECT_TRUE(action.sources().empty());
    EXPECT_TRUE(M().allClips().empty());
}

TEST_F(AudioTest, InTurnWaitsOutAPausedClip) {
    AudioAction action;
    action.playType = AudioAction::PlayType::InTurn;
    action.clips = {{"OnClick", false, 1}, {"OnClickExit", false, 1}};
    action.InvokeAction();
    Audio::Pause();
    Seconds(1);
    EXPECT_EQ(action.sources().size(), 1u);  // the paused first clip still holds its turn
    Audio::Resume();
    Seconds(Length("OnClick") + 0.1);
    EXPECT_EQ(action.sources().size(), 2u);
}

TEST_F(AudioTest, InTurnWithSoundOffRunsThroughAtOnce) {
    Audio::soundEnabled(false);
    AudioAction action;
    action.playType = AudioAction::PlayType::InTurn;
    action.clips = {{"OnClick", false, 1}, {"OnClickExit", false, 1}};
    action.InvokeAction();
    // Checked before any frame runs: with no source to wait for, InvokeAction gets through all the
    // clips within the call.
    EXPECT_FALSE(action.IsSequenceRunning());
    EXPECT_TRUE(action.sources().empty());
}

TEST_F(AudioTest, AllInOncePlaysEveryClipAndStopLeavesTheMusic) {
    Audio::PlayAction(Audio::Action::OnGarageMusic);
    AudioAction action;
    action.playType = AudioAction::PlayType::AllInOnce;
    // The second clip loops and never ends by itself, so only Stop can give its source back.
    action.clips = {{"OnClick", false, 1}, {"OnStartRevive", true, 0.5f}};
    action.InvokeAction();
    ASSERT_EQ(action.sources().size(), 2u);
    EXPECT_TRUE(M().Resolve(action.sources()[1])->loop);
    action.Stop();
    EXPECT_TRUE(Audio::isBackgroundMusicPlaying());
    Frame();
    EXPECT_TRUE(M().allClips().empty());
}

TEST_F(AudioTest, UnreadableCueTablePlaysNothing) {
    AudioActionManager table;
    // Must exist before FromText runs in order to catch its message.
    engine::LogCapture log;
    EXPECT_FALSE(AudioActionManager::FromText("{ not json", table, "test"));
    EXPECT_EQ(table.size(), 0u);
    EXPECT_TRUE(log.Contains("not a cue table"));
}

TEST_F(AudioTest, PlayerSurvivesSceneLoads) {
    world->RegisterScene("A", [](engine::Scene&) {});
    Audio::PlayAction(Audio::Action::OnGarageMusic);
    world->LoadScene("A");
    Frames(2);
    EXPECT_TRUE(Audio::isBackgroundMusicPlaying());
    EXPECT_NE(world->Find("_audio controller/_sounds"), nullptr);
}

// The World's one manager: the same object every time while it lives; once its object is being
// destroyed a new one takes its place at once, and that one is kept from then on.
TEST_F(AudioTest, TheManagerIsMadeAgainOnceItsObjectIsDestroyed) {
    AudioManager* first = AudioManager::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AudioManager::instance(), first);
    world->Destroy(&first->gameObject());
    AudioManager* second = AudioManager::instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->gameObject().name(), AudioManager::kObjectName);
    Frame();
    // By now the old object is gone. Had its end also cleared the record of the new manager, this
    // would return a third one.
    EXPECT_EQ(AudioManager::instance(), second);
    EXPECT_EQ(world->FindPersistentComponent<AudioManager>(AudioManager::kObjectName), second);
}
