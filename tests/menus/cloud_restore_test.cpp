// The cloud restore dialog in its scene, driven through a signed-in game service in memory.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "menus/rate_us_window.h"
#include "services/cloud/cloud_game_save.h"
#include "services/cloud/cloud_progress.h"
#include "services/cloud/cloud_save.h"
#include "services/gameservice/game_center_wrapper.h"
#include "services/service_installer.h"
#include "support/menu_fixture.h"
#include "tests/services/support/fake_saved_games.h"

namespace {

// The local state in the form of a cloud copy. Comparing two such strings compares everything a
// copy holds, and an upload is expected to carry exactly these bytes.
std::string Saved() { return CloudProgress::FromCurrent().ToXml(); }

struct CloudRestoreTest : MenuFixture {
    // Not owned: CloudSave takes the object over in SetUp, and the tests use this pointer to set
    // the stored copy and to read the commits.
    FakeSavedGames* games = nullptr;
    void SetUp() override {
        MenuFixture::SetUp();
        RegisterRateUsScene(*world);
        InstallServices();
        auto g = std::make_unique<FakeSavedGames>();
        // Taken before the move, after which g is null.
        games = g.get();
        CloudSave::Current().SetSavedGames(std::move(g));
        // The local side of the comparisons: tests expect these numbers in the dialog or set a
        // cloud copy against them.
        auto& p = Progress::game();
        p.currency = 1500;
        p.totalDistance = 4400;
        p.activeLevel = "Level2";
    }
    // Called by the tests that read a stored copy. The first test leaves it out and so opens the
    // dialog with nothing read.
    void SignIn() { GameCenterWrapper::SetBackend(std::make_unique<SignedInGameService>()); }
    CloudGameSave& Dialog() {
        CloudGameSave* d = Find<CloudGameSave>();
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // An unset handle gives a marker text, so the comparison fails with a readable message instead
    // of dereferencing null.
    static std::string TextOf(const engine::Handle<engine::Text>& t) { return t ? t->text() : "<none>"; }
    // Which of the question and the two confirmations shows, and the step.
    void ExpectStep(int phase, engine::GameObject* text) {
        CloudGameSave& d = Dialog();
        EXPECT_EQ(d.phase(), phase);
        // Phase 0 shows the question and phase 1 the confirmation, never both.
        EXPECT_EQ(Shown(d.firstPhaseObject.Get()), phase == 0);
        EXPECT_EQ(Shown(d.secondPhaseObject.Get()), phase == 1);
        // Of the three texts just the one passed in may show; they are compared by address.
        for (auto* o :
             {d.askProgressDeleteText.Get(), d.curProgressDeleteText.Get(), d.prevProgressDeleteText.Get()})
            EXPECT_EQ(Shown(o), o == text) << o->name();
    }
    void BackKey() {
        // The three zeros fill the pointer fields, which a key event has no use for. Press and
        // release get a step each, so the key isn't still held at the next call.
        world->GetSystem<engine::Input>()->Queue({engine::PlatformEvent::Type::KeyDown, 0, 0, 0, "Escape"});
        Frame();
        world->GetSystem<engine::Input>()->Queue({engine::PlatformEvent::Type::KeyUp, 0, 0, 0, "Escape"});
        Frame();
    }
};

}  // namespace

TEST_F(CloudRestoreTest, OpenedWithNothingReadTheCloudSideIsWorseAndYesYesKeepsTheLocalState) {
    // Taken before the dialog opens, to show at the end that two yes answers without a cloud copy
    // changed nothing.
    const std::string before = Saved();
    GameCenterWrapper::ShowCloudProgress();  // as the cheat menu does
    EXPECT_TRUE(CloudGameSave::IsOpened());
    Frames(2);
    CloudGameSave& d = Dialog();
    EXPECT_TRUE(Shown(d._rootSave.Get()));
    EXPECT_TRUE(Shown(d.fluffyRestore.Get()));
    EXPECT_FALSE(Shown(d.fluffyRate.Get()));
    // With no copy read, the cloud side shows a text and -1 for its numbers, which ranks it below
    // any real local state.
    EXPECT_EQ(TextOf(d.txtLevelCloud), "Not loaded");
    EXPECT_EQ(TextOf(d.txtCoinsCloud), "-1");
    EXPECT_EQ(TextOf(d.txtDistanceCloud), "-1");
    // The local activeLevel is "Level2", yet the number expected here is 1.
    EXPECT_EQ(TextOf(d.txtLevel), "1") << "the local level numbered as the cloud's";
    EXPECT_EQ(TextOf(d.txtCoins), "1500");
    EXPECT_EQ(TextOf(d.txtDistance), "4400");
    EXPECT_TRUE(Shown(d.cloudWorse.Get()));
    EXPECT_TRUE(Shown(d.currentBetter.Get()));
    EXPECT_FALSE(Shown(d.cloudBetter.Get()));
    EXPECT_FALSE(Shown(d.currentWorse.Get()));
    EXPECT_TRUE(ServiceCalls::Current().cloudRestoreOpened()) << "the game's back key is held off";
    ExpectStep(0, d.askProgressDeleteText.Get());

    Press(d.yes);
    ExpectStep(1, d.curProgressDeleteText.Get());
    EXPECT_TRUE(d.isReplacing());
    // Emptied here so that only scenes loaded by the second yes are counted.
    loadedScenes.clear();
    Press(d.yes);
    EXPECT_FALSE(CloudGameSave::IsOpened());
    EXPECT_FALSE(Shown(d._rootSave.Get()));
    // The dialog is already closed before this step; the scene load is checked after it.
    Frame();
    EXPECT_EQ(loadedScenes, std::vector<std::string>{"Map"}) << "straight to the map";
    EXPECT_EQ(Saved(), before);
}

TEST_F(CloudRestoreTest, NoThenNoGoesBackToTheQuestionAndNoThenYesUploadsTheLocalState) {
    SignIn();
    games->stored = Saved();
    GameCenterWrapper::LoadGameSaves();  // opens "dw": the same state, so the dialog opens
    Frames(2);
    CloudGameSave& d = Dialog();
    ASSERT_TRUE(CloudGameSave::IsOpened());
    // No chooses the local state, so the confirmation asks about the other copy and isReplacing
    // stays false. A second no only steps back and uploads nothing.
    Press(d.no);
    ExpectStep(1, d.prevProgressDeleteText.Get());
    EXPECT_FALSE(d.isReplacing());
    Press(d.no);
    ExpectStep(0, d.askProgressDeleteText.Get());
    EXPECT_TRUE(CloudGameSave::IsOpened());
    EXPECT_TRUE(games->commits.empty());

    // Changed while the dialog is open: the upload has to carry the 1700 coins of the moment of
    // the yes, not the 1500 from when the dialog opened.
    Progress::game().currency = 1700;
    Press(d.no);
    loadedScenes.clear();
    Press(d.yes);
    ASSERT_EQ(games->commits.size(), 1u);
    EXPECT_EQ(games->commits[0].bytes, Saved());
    EXPECT_FALSE(CloudGameSave::IsOpened());
    Frame();
    EXPECT_TRUE(loadedScenes.empty()) << "keeping the local state loads nothing";
}

TEST_F(CloudRestoreTest, ABetterCloudCopyReplacesTheWholeLocalStateAfterTwoYes) {
    SignIn();
    // Starts from the local state, so the two sides differ only in the fields set below.
    CloudProgress copy = CloudProgress::FromCurrent();
    copy.game.currency = 1000;  // fewer coins, but 600 m further
    copy.game.totalDistance = 5000;
    copy.game.activeLevel = "Level4";
    // One value is changed in each of cars, levels, statistics, tutorial and settings, so a
    // section that the restore skipped would show up in the comparison of the whole state.
    copy.cars[3].ramActLev = 4;
    copy.levels.active_pack = 2;
    copy.statistics.deathsCount = 12;
    copy.tutorial.isRaceShown = true;
    copy.settings.yourAge = 30;
    games->stored = copy.ToXml();

    GameCenterWrapper::LoadGameSaves();
    Frames(2);
    CloudGameSave& d = Dialog();
    ASSERT_TRUE(CloudGameSave::IsOpened());
    EXPECT_EQ(TextOf(d.txtCoinsCloud), "1000");
    EXPECT_EQ(TextOf(d.txtDistanceCloud), "5000");
    EXPECT_EQ(TextOf(d.txtLevelCloud), "10");
    // Distance outweighs coins: 5000 against 4400 makes the cloud better, although it has 1000
    // coins against 1500.
    EXPECT_TRUE(Shown(d.cloudBetter.Get()));
    EXPECT_TRUE(Shown(d.currentWorse.Get()));
    EXPECT_FALSE(Shown(d.cloudWorse.Get()));

    Press(d.yes);
    Press(d.yes);
    EXPECT_EQ(Saved(), copy.ToXml());
    // Reads the live car data as well, without going through the XML.
    EXPECT_EQ(Progress::cars()[3].ramActLev, 4);
    Frame();
    EXPECT_EQ(loadedScenes.back(), "Map");
}

TEST_F(CloudRestoreTest, TheBackKeyClosesTheDialogFromEitherStepAndNothingElse) {
    // Present so that the test can see whether the back key also reaches the quit handling behind
    // the dialog.
    QuitGame& quit = world->CreateObject(QuitGame::kObjectName).AddComponent<QuitGame>();
    // The first pass closes the dialog from the question, the second from the confirmation that a
    // no leads to.
    for (int presses = 0; presses < 2; ++presses) {
        SCOPED_TRACE(presses);
        Game::OnStateChange(Game::gameState::Map);
        GameCenterWrapper::ShowCloudProgress();
        Frames(2);
        CloudGameSave& d = Dialog();
        if (presses) Press(d.no);
        ASSERT_TRUE(CloudGameSave::IsOpened());
        loadedScenes.clear();
        BackKey();
        EXPECT_FALSE(CloudGameSave::IsOpened());
        EXPECT_FALSE(Shown(d._rootSave.Get()));
        EXPECT_TRUE(loadedScenes.empty());
        EXPECT_FALSE(quit.isEscape) << "the back key only closed the dialog";
        EXPECT_TRUE(quit.lastToast.empty());
    }
}
