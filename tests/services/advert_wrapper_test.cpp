/*
 * Drives the advert service through a World advanced frame by frame, checking when and how often
 * its callbacks run. Requests go through the shared AdvertWrapper instance, and answers are
 * counted in local variables that the callbacks capture by reference. Where a provider matters,
 * the test installs its own first and keeps a raw pointer to it for inspection. Waits, scene loads
 * and pauses happen only when the test steps or notifies the world, so the number of frames
 * between two checks is part of what is tested.
 */
#include "services/ads/advert_wrapper.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "services/ads/no_video_available.h"
#include "services/service_scenes.h"
#include "tests/services/support/service_test_support.h"

using namespace engine;

namespace {

struct AdvertWrapperTest : ::testing::Test {
    World world;  // its own services
    // Sixty calls make one second of real time, which the loader test uses to measure its wait.
    void Frame() { world.Step(1.0 / 60.0); }
};

// How each placement's caller asks: which callbacks it passes.
struct PlacementCase {
    const char* zona;
    bool passesNoVideo;
    bool passesNoVideoSkip;
};

const PlacementCase kPlacements[] = {
    {"Revive", true, true},  {"Result", false, false}, {"GetFuel", false, false}, {"Fortune", true, true},
    {"GameMan", true, true}, {"Hidden", true, true},   {"Hidden", false, true},  // a caller with only the
                                                                                 // skip step
};

}  // namespace

TEST_F(AdvertWrapperTest, EveryRewardedPlacementIsAnsweredOnceOnTheNextFrameWithoutAReward) {
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(c.zona);
        // The callbacks hold references to these counters, so the frames that may fire them have
        // to run inside the same iteration.
        int success = 0, failure = 0, noVideo = 0, skip = 0;
        float scaleBefore = Time::TimeScale();
        // The explicit std::function gives both branches of the conditional a common type; a
        // lambda and nullptr have none. A nullptr branch arrives as an empty function, meaning the
        // caller passed no such callback.
        AdvertWrapper::instance().ShowVarnetVideo(
            true, c.zona, [&](bool ok) { ok ? ++success : ++failure; },
            c.passesNoVideo ? std::function<void()>([&] { ++noVideo; }) : nullptr,
            c.passesNoVideoSkip ? std::function<void()>([&] { ++skip; }) : nullptr);
        EXPECT_EQ(success + failure + noVideo + skip, 0) << "no answer before the call returns";
        Frame();
        EXPECT_EQ(success, 0) << "no reward without a shown advert";
        EXPECT_EQ(success + failure + noVideo + skip, 1) << "exactly one answer on the next frame";
        // The order of the branches is the order of preference: no-video, then skip, then the
        // success callback with false. Revive passes all three, so noVideo must be 1, and the
        // total of 1 checked above proves that skip stayed at 0.
        if (c.passesNoVideo)
            EXPECT_EQ(noVideo, 1);
        else if (c.passesNoVideoSkip)
            EXPECT_EQ(skip, 1);
        else
            EXPECT_EQ(failure, 1) << "the success callback with false is the only way to answer";
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_EQ(success + failure + noVideo + skip, 1) << "and never a second one";
        EXPECT_EQ(Time::TimeScale(), scaleBefore);
    }
    // The totals are compared with each other, not with a fixed number, so adding a placement to
    // the table needs no change here.
    EXPECT_EQ(AdvertWrapper::instance().requestsMade(), AdvertWrapper::instance().requestsAnswered());
}

TEST_F(AdvertWrapperTest, RequestsStillGetTheirAnswerWhileTimeIsStoppedAndAcrossSceneLoads) {
    world.RegisterScene("Other", [](Scene&) {});
    int answers = 0;
    Time::SetTimeScale(0);  // the revive offer stops time while it waits
    // Both callbacks raise the same counter, so the test asks for one answer without fixing which
    // of the two brings it.
    AdvertWrapper::instance().ShowVarnetVideo(
        true, "Revive", nullptr, [&] { ++answers; }, [&] { ++answers; });
    // The load is requested between the call and its answer, so a request tied to the old scene
    // would be lost here.
    world.LoadScene("Other");
    Frame();
    EXPECT_EQ(answers, 1);
    // Comparing addresses shows that the object found by name is the one the wrapper lives on, not
    // a second one under that name.
    EXPECT_EQ(world.Find(AdvertWrapper::kObjectName), &AdvertWrapper::instance().gameObject())
        << "persistent";
    Time::SetTimeScale(1);
}

TEST_F(AdvertWrapperTest, AProviderWithAVideoPaysOnlyForAWatchedVideoAndAnswersOnce) {
    struct VideoProvider : DesktopAdvertProvider {
        bool IsRewardedVideoAvailable(const std::string&) override { return true; }
        void ShowRewardedVideo(const std::string&, std::function<void(bool)> onFinished) override {
            // Keeping the callback instead of calling it lets the test decide when the video ends.
            finished = std::move(onFinished);
        }
        std::function<void(bool)> finished;
    };
    auto provider = std::make_unique<VideoProvider>();
    // Taken before the move, because ownership passes to the wrapper; the pointer is good only
    // while this provider stays installed.
    VideoProvider* p = provider.get();
    AdvertWrapper::SetProvider(std::move(provider));
    std::vector<bool> answers;
    int noVideo = 0;
    AdvertWrapper::instance().ShowVarnetVideo(
        true, "GetFuel", [&](bool ok) { answers.push_back(ok); }, [&] { ++noVideo; }, nullptr);
    Frame();
    EXPECT_TRUE(answers.empty()) << "the video is still playing";
    // The first report decides: true is paid out and the false after it is dropped, leaving one
    // entry in answers.
    p->finished(true);
    p->finished(false);  // a network that reports twice
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(noVideo, 0);
}

TEST_F(AdvertWrapperTest, TheInterstitialRunsItsActionOnceAtOnceAfterResumingTheSound) {
    std::vector<std::string> order;
    AdvertWrapper::SetAudioResumer([&] { order.push_back("resume"); });
    for (bool show : {true, false}) {
        order.clear();
        AdvertWrapper::instance().ShowInterstitial(
            show, [&] { order.push_back("act"); }, "Result_ButtonHome");
        // Checked before any Frame(), so the action has to run inside the call itself, and with
        // show false as well.
        EXPECT_EQ(order, (std::vector<std::string>{"resume", "act"})) << "show=" << show;
        Frame();
        EXPECT_EQ(order.size(), 2u) << "nothing more on the next frame";
    }
}

TEST_F(AdvertWrapperTest, BannerCallsReachTheProviderAndShowNothing) {
    auto provider = std::make_unique<DesktopAdvertProvider>();
    DesktopAdvertProvider* p = provider.get();
    AdvertWrapper::SetProvider(std::move(provider));
    AdvertWrapper::instance().ShowBanner(BannerPosition::Bottom, "Result_ShowCoroutine");
    AdvertWrapper::instance().HideBanner();
    EXPECT_EQ(p->bannerRemovals(), 1);
    EXPECT_FALSE(AdsWrapper::instance().HasCachedInterstitial("GetCoinsAndFuel"));
}

TEST_F(AdvertWrapperTest, PauseNoticeIsLoggedAndPassedOn) {
    auto provider = std::make_unique<DesktopAdvertProvider>();
    DesktopAdvertProvider* p = provider.get();
    AdvertWrapper::SetProvider(std::move(provider));
    // Called for its effect alone: the wrapper has to exist in this world before the pause notice
    // goes out.
    AdvertWrapper::instance();
    LogCapture log;
    world.NotifyPause(true);
    EXPECT_TRUE(log.Contains("AdMediation--> Pause True"));
    EXPECT_TRUE(p->lastPause());
}

TEST_F(AdvertWrapperTest, TheNoVideoPanelLoadsOnceThenIsOnlyShownAndHidden) {
    int builds = 0;
    world.RegisterScene(NoVideoAvailable::kSceneName, [&](Scene& scene) {
        ++builds;
        scene.CreateObject(NoVideoAvailable::kPanelName).AddComponent<NoVideoAvailable>();
    });
    // With only the success callback passed, the request is answered with false, and that path
    // also asks for the panel.
    AdvertWrapper::instance().ShowVarnetVideo(
        true, "Result", [](bool) {}, nullptr, nullptr);
    Frame();  // the answer asks for the panel
    Frame();  // the panel's scene comes alive
    GameObject* panel = world.Find(NoVideoAvailable::kPanelName);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(NoVideoAvailable::IsActive);
    // Closing deactivates the object and clears the static flag but does not destroy it, which is
    // why the same pointer can be used again after Show().
    panel->GetComponent<NoVideoAvailable>()->ClosePanel();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(NoVideoAvailable::IsActive);
    NoVideoAvailable::Show();
    Frame();
    EXPECT_TRUE(panel->activeSelf());
    // Still one build after the second showing, so Show() reused the existing panel instead of
    // loading its scene again.
    EXPECT_EQ(builds, 1);
}

TEST_F(AdvertWrapperTest, TheLoaderComesUpThenRunsItsCallAndTheAdvertWaitGivesUpAfterSixRealSeconds) {
    RegisterServiceScenes(world);
    AdvertWrapper& ads = AdvertWrapper::instance();
    int calls = 0;
    ads.StartRoutine(ads.StartLoader([&] { ++calls; }, 3));
    Frame();
    // The call must not run in the first frame, only by the third.
    EXPECT_EQ(calls, 0);
    Frame();
    Frame();
    EXPECT_EQ(calls, 1);
    GameObject* loader = world.Find(AdvertWrapper::kLoaderObject);
    ASSERT_NE(loader, nullptr);

    AdvertWrapper::AdvertRevive = true;
    Time::SetTimeScale(0);  // the race is stopped while an advert is awaited
    ads.StartRoutine(ads.WaitForAdvertResponse());
    // 300 frames of 1/60 s make five seconds and the next 120 make seven, so the six-second limit
    // falls inside the second loop. With the time scale at 0, scaled time would not advance and
    // the wait would never end, so it has to count real time.
    for (int i = 0; i < 60 * 5; ++i) Frame();
    EXPECT_TRUE(loader->activeSelf()) << "still waiting after five seconds";
    for (int i = 0; i < 60 * 2; ++i) Frame();
    EXPECT_FALSE(loader->activeSelf());
    EXPECT_FALSE(AdvertWrapper::AdvertRevive);
    // The wait itself sets the scale back to 1; nothing in the test does so.
    EXPECT_EQ(Time::TimeScale(), 1);

    ads.StartRoutine(ads.StartLoader([&] { ++calls; }, 3));  // shown again, not loaded again
    Frame();
    Frame();
    EXPECT_TRUE(loader->activeSelf());
    EXPECT_EQ(calls, 2);
    ads.HideLoader();
    EXPECT_FALSE(loader->activeSelf());
}
