/*
 * Follows a cross promotion from its two config documents to the closing of the video overlay. The
 * loader fills a video list and a weight list on the shared Video_Controller; the controller draws
 * an id by weight and decides by show rate whether a request opens the overlay; the overlay plays,
 * counts down, shows a banner and reports back through two callbacks. The fixture counts those
 * callbacks and steps the world by hand, so waits are exact numbers of frames. Controller, overlay
 * factory and analytics backend are shared by the tests, so each test sets up what it depends on.
 */
#include <gtest/gtest.h>

#include "core/game/game.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/log_analytics_backend.h"
#include "services/crosspromo/cross_promo_plugins.h"
#include "services/crosspromo/video_config_loader.h"
#include "services/crosspromo/video_controller.h"
#include "services/crosspromo/video_show_on_canvas.h"
#include "tests/services/support/net_test_support.h"

using namespace engine;
using Quillop::Analytics::AnalyticsManager;
using Quillop::Analytics::LogAnalyticsBackend;
using Weights = std::vector<Video_Controller::PercentInfo>;

namespace {

// The fake transport answers by full address, so these must equal what the loader builds from the
// config_host that SetUp writes.
const std::string kVideos = "https://cfg.example.org/admin/project/getconfig/11/46/settings.json";
const std::string kPercents = "https://cfg.example.org/admin/project/getconfig/11/51/settings.json";

// A player that gets ready at once and plays until stopped.
class ReadyPlayer : public IVideoPlayer {
public:
    void Prepare(const std::string& u) override { url = u; }
    bool IsPrepared() const override { return true; }
    bool Unavailable() const override { return false; }
    void Play() override { playing = true; }
    void Stop() override { playing = false; }
    // Stays true until Stop, so the countdown and not the player has to end the video.
    bool IsPlaying() const override { return playing; }
    void SetVolume(float v) override { volume = v; }
    std::string url;
    bool playing = false;
    float volume = 1;
};

struct CrossPromoTest : ::testing::Test {
    World world;
    NetFixture net;
    int acts = 0, noVideos = 0;
    void SetUp() override {
        RegisterCrossPromoTemplates(world);
        net.Settings("config_host = cfg.example.org\nstore_hosts = play.example.com\n");
        // With null the analytics fall back to the logging backend, which Events relies on: its
        // cast to a reference throws for another type.
        AnalyticsManager::SetBackend(nullptr);
    }
    void TearDown() override { Game::ResetStatics(); }
    LogAnalyticsBackend& Events() { return dynamic_cast<LogAnalyticsBackend&>(AnalyticsManager::Backend()); }
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame, so a product a hair under a whole number doesn't
        // lose a step: 0.1 seconds are 6 frames, 4.5 seconds 270.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world.Step(1.0 / 60);
    }
    void FillLists(int videoSec = 10) {
        auto& c = Video_Controller::instance();
        c.VideosInfoList = {{3, videoSec, "https://play.example.com/app", "https://v.example.org/3.mp4",
                             "https://img.example.org/b.png", "https://img.example.org/i.png", "Zun 3",
                             "Race on!"}};
        // The only weight carries the id of the only video, so the draw can't pick anything else.
        c.VideosPercentList = {{3, 1}};
    }
    void Open(bool interstitial) {
        Video_ShowOnCanvas::instance().Show(
            interstitial, [this] { ++acts; }, [this] { ++noVideos; });
    }
};

}  // namespace

TEST(CrossPromoPick, TheDrawFallsIntoTheWeightRangesInOrder) {
    // The ranges follow the list: id 0 takes draws 0 and 1, id 1 has no width, id 2 takes draw 2.
    // Draws 3 and -1 fall outside and give 0.
    const Weights w = {{0, 2}, {1, 0}, {2, 1}};
    EXPECT_EQ(Video_Controller::WeightSum(w), 3);
    struct Case {
        int draw, id;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 2}, Case{3, 0}, Case{-1, 0}})
        EXPECT_EQ(Video_Controller::PickId(w, c.draw), c.id) << c.draw;
    for (int draw = 0; draw < 3; ++draw) EXPECT_NE(Video_Controller::PickId(w, draw), 1) << "weight 0";
    EXPECT_EQ(Video_Controller::PickId({}, 0), 0);
    EXPECT_EQ(Video_Controller::WeightSum({{4, -5}, {5, 2}}), 2) << "a negative weight counts as none";
    // The -5 counts as nothing, so the range of id 5 starts at 0 and the sum stays 2.
    EXPECT_EQ(Video_Controller::PickId({{4, -5}, {5, 2}}, 0), 5);

    std::vector<Video_Controller::VideoInfo> videos(2);
    videos[0].Id = 7;
    videos[0].VideoSec = 5;
    videos[1].Id = 2;
    videos[1].VideoSec = 9;
    // The lookup goes by id and not by place: id 2 is the second entry.
    EXPECT_EQ(Video_Controller::VideoById(videos, 2)->VideoSec, 9);
    EXPECT_EQ(Video_Controller::VideoById(videos, 4)->Id, 7) << "an unknown id plays the first video";
    EXPECT_EQ(Video_Controller::VideoById({}, 0), nullptr);
}

TEST_F(CrossPromoTest, ShowRateSkipsThatManyRequestsBeforeEachOpening) {
    auto& c = Video_Controller::instance();
    int opened = 0;
    // Stands in for the real overlay, so an opening is just counted.
    c.openOverlay = [&](bool, std::function<void()>, std::function<void()>) { ++opened; };
    struct Case {
        int showRate;
        const char* pattern;  // requests in turn: s = skipped, o = opened
    };
    for (const Case& k : {Case{1, "sosoo"}, Case{0, "ooooo"}, Case{2, "ssossoss"}}) {
        SCOPED_TRACE(k.showRate);
        c.ShowRate = k.showRate;
        // The counter lives on the shared controller, so it is put back for each case.
        c._showerIterator = 0;
        std::string got;
        for (size_t i = 0; i < std::string(k.pattern).size(); ++i) {
            // The fifth request of the first case is forced.
            const bool mast = k.showRate == 1 && i == 4;
            got += c.Show(false, nullptr, nullptr, mast) ? 'o' : 's';
        }
        EXPECT_EQ(got, k.pattern);
    }
    // The first pattern opens 3 times, the second 5 and the third 2.
    EXPECT_EQ(opened, 3 + 5 + 2);
}

TEST(CrossPromoDocuments, BothDocumentsAreReadByKey) {
    auto videos = VideoConfig_Loader::ReadVideos(
        R"({"Videos":[{"Id":4,"VideoSec":12,"DownloadLink":"https://s/a","VideoLink":"v","BanerLink":"b",)"
        R"("IcoLink":"i","NameText":"Zun 3","QuillopText":"Q"},{"Id":"x","NameText":7},{}]})");
    ASSERT_TRUE(videos);
    ASSERT_EQ(videos->size(), 3u);
    EXPECT_EQ((*videos)[0].Id, 4);
    EXPECT_EQ((*videos)[0].VideoSec, 12);
    EXPECT_EQ((*videos)[0].DownloadLink, "https://s/a");
    EXPECT_EQ((*videos)[0].NameText, "Zun 3");
    EXPECT_EQ((*videos)[0].QuillopText, "Q");
    EXPECT_EQ((*videos)[1].Id, 0) << "a number of the wrong kind reads 0";
    EXPECT_EQ((*videos)[1].NameText, "");
    EXPECT_EQ((*videos)[2].VideoLink, "");
    // An object without the list is a valid, empty document, whereas an array or broken text gives
    // no result at all.
    EXPECT_TRUE(VideoConfig_Loader::ReadVideos("{}")->empty());
    EXPECT_FALSE(VideoConfig_Loader::ReadVideos("[]"));
    EXPECT_FALSE(VideoConfig_Loader::ReadVideos("not json"));

    auto percents = VideoConfig_Loader::ReadPercents(
        R"({"Percents":[{"IdVideo_2":5,"IdVideo_0":3,"IdVideo_10":9,"ShowRate":2},{"IdVideo_9":1,"ShowRate":4}]})");
    ASSERT_TRUE(percents);
    // Of the keys, 0, 2 and 9 are read and 10 is left out. The weights of one entry come out by
    // number, not in the order written, and the show rate of the later entry, 4, replaces the 2.
    ASSERT_EQ(percents->weights.size(), 3u);
    EXPECT_EQ(percents->weights[0].Id, 0);
    EXPECT_EQ(percents->weights[0].Percent, 3);
    EXPECT_EQ(percents->weights[1].Id, 2);
    EXPECT_EQ(percents->weights[2].Id, 9);
    EXPECT_EQ(percents->showRate, 4);
    EXPECT_FALSE(VideoConfig_Loader::ReadPercents(R"({"Percents":[]})")->showRate);
    EXPECT_FALSE(VideoConfig_Loader::ReadPercents("[1]"));
}

TEST_F(CrossPromoTest, TheLoaderClearsTheListsAndFetchesBothDocuments) {
    auto& c = Video_Controller::instance();
    FillLists();
    net.transport->AnswerBody(kVideos, R"({"Videos":[{"Id":1},{"Id":2}]})");
    net.transport->AnswerBody(kPercents, R"({"Percents":[{"IdVideo_1":3,"ShowRate":0}]})");
    world.CreateObject("Loader").AddComponent<VideoConfig_Loader>();
    // Checked before any frame has run: adding the component is enough to empty both lists.
    EXPECT_TRUE(c.VideosInfoList.empty()) << "cleared before the load";
    Seconds(0.1);
    ASSERT_EQ(c.VideosInfoList.size(), 2u);
    ASSERT_EQ(c.VideosPercentList.size(), 1u);
    EXPECT_EQ(c.ShowRate, 0);
    ASSERT_EQ(net.transport->sent.size(), 2u);

    // A second load gives the same lists, not twice them; a failed videos document still fetches the weights.
    net.transport->AnswerBody(kPercents, R"({"Percents":[{"IdVideo_1":3,"ShowRate":1}]})");
    world.CreateObject("Loader2").AddComponent<VideoConfig_Loader>();
    Seconds(0.1);
    EXPECT_TRUE(c.VideosInfoList.empty());
    EXPECT_EQ(c.VideosPercentList.size(), 1u);
    EXPECT_EQ(c.ShowRate, 1);

    net.Settings("");
    // Earlier requests are still listed, so they are cleared to leave only what the third loader
    // sends.
    net.transport->sent.clear();
    world.CreateObject("Loader3").AddComponent<VideoConfig_Loader>();
    Seconds(0.1);
    EXPECT_TRUE(net.transport->sent.empty()) << "no host, no request";
}

TEST_F(CrossPromoTest, WithoutAVideoPlayerTheOverlayTakesItsNoVideoStep) {
    FillLists();
    for (bool interstitial : {false, true}) {
        SCOPED_TRACE(interstitial);
        acts = noVideos = 0;
        // The overlay opens in Map and the state changes to Fortune while it is up, so the last
        // check shows that the state from the opening is restored and not the latest one.
        Game::OnStateChange(Game::gameState::Map);
        Open(interstitial);
        EXPECT_TRUE(Video_ShowOnCanvas::HasInstance());
        Game::OnStateChange(Game::gameState::Fortune);
        Seconds(0.5);
        EXPECT_FALSE(Video_ShowOnCanvas::HasInstance());
        EXPECT_EQ(world.Find(Video_ShowOnCanvas::kTemplate), nullptr) << "the overlay is destroyed";
        EXPECT_EQ(noVideos, 1);
        EXPECT_EQ(acts, interstitial ? 1 : 0) << "an interstitial's action runs too; a reward never does";
        EXPECT_EQ(Game::currentState(), Game::gameState::Map) << "the game state comes back";
    }
}

TEST_F(CrossPromoTest, TheOverlayWaitsTenSecondsForTheListsAtMost) {
    // FillLists isn't called, so there is no video to pick and the overlay can only wait. It is
    // still there at 9.5 seconds and gone at 10.5.
    Open(false);
    Seconds(9.5);
    EXPECT_TRUE(Video_ShowOnCanvas::HasInstance());
    GameObject* preloader = Video_ShowOnCanvas::instance().PreloaderObj.Get();
    ASSERT_NE(preloader, nullptr);
    EXPECT_TRUE(preloader->activeInHierarchy());
    Seconds(1);
    EXPECT_FALSE(Video_ShowOnCanvas::HasInstance());
    EXPECT_EQ(noVideos, 1);
    EXPECT_EQ(acts, 0);
}

TEST_F(CrossPromoTest, WithAPlayerTheCountdownRunsThenTheBannerShowsAndClosingRewardsOnce) {
    ReadyPlayer* player = nullptr;
    Video_ShowOnCanvas::SetPlayerFactory([&] {
        auto p = std::make_unique<ReadyPlayer>();
        // The overlay owns the player; this pointer is good only while the overlay lives and isn't
        // read after the close.
        player = p.get();
        return p;
    });
    FillLists(10);
    Open(true);
    Video_ShowOnCanvas& v = Video_ShowOnCanvas::instance();
    Seconds(0.5);  // ready, playing, icon fetched (the fake has no answer: logged as an error)
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->url, "https://v.example.org/3.mp4");
    EXPECT_TRUE(player->playing);
    std::vector<int> shown;
    bool skipWithFive = false;
    for (int i = 0; i < 12 * 60 && !v.bannerShown(); ++i) {
        // A negative countdown means it isn't running. A value is noted only when it changes, so
        // the 60 or so frames of one second add one entry.
        if (v.countdown() >= 0 && (shown.empty() || shown.back() != v.countdown())) {
            shown.push_back(v.countdown());
            // Of ten seconds, five have passed when 5 is shown; at 6 the skip button must still be
            // hidden.
            if (v.countdown() == 5) skipWithFive = v.GoToBanerBut->gameObject().activeSelf();
            if (v.countdown() == 6) { EXPECT_FALSE(v.GoToBanerBut->gameObject().activeSelf()); }
        }
        world.Step(1.0 / 60);
    }
    EXPECT_EQ(shown, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_TRUE(skipWithFive);
    ASSERT_TRUE(v.bannerShown());
    EXPECT_EQ(player->volume, 0) << "muted at the end";
    EXPECT_EQ(v.BunerNameText->text(), "Zun 3");
    EXPECT_TRUE(v.CloseBut->gameObject().activeSelf());
    EXPECT_EQ(acts, 0);
    // Drops the events of the opening and the video, so the one counted below comes from closing.
    Events().ClearEvents();
    v.CloseBut->Press();
    v.Close();  // a second close does nothing
    EXPECT_EQ(acts, 1);
    EXPECT_EQ(noVideos, 0);
    ASSERT_EQ(Events().events().size(), 1u);
    EXPECT_EQ(Events().events()[0].parameters.at("interstitial"), "finish");
    // Closing leaves the destruction to the next frame.
    world.Step(1.0 / 60);
    EXPECT_FALSE(Video_ShowOnCanvas::HasInstance());
    // The factory refers to the local variable above and outlives the test, so it has to be taken
    // out here.
    Video_ShowOnCanvas::SetPlayerFactory(nullptr);
}

TEST_F(CrossPromoTest, SkipGoesStraightToTheBanner) {
    Video_ShowOnCanvas::SetPlayerFactory([] { return std::make_unique<ReadyPlayer>(); });
    FillLists(30);
    Open(true);
    Video_ShowOnCanvas& v = Video_ShowOnCanvas::instance();
    Seconds(2);
    // Had this early press worked, the countdown would read -1 and the check for more than 20
    // below would fail.
    v.GoToBanerBut->Press();  // not shown yet: nothing happens
    // 6.5 seconds in all, which leaves about 24 of the 30. The button comes after five seconds
    // played, whatever the length of the video.
    Seconds(4.5);
    ASSERT_GT(v.countdown(), 20);
    ASSERT_TRUE(v.GoToBanerBut->gameObject().activeSelf()) << "shown five seconds in";
    v.GoToBanerBut->Press();
    Seconds(0.2);
    EXPECT_EQ(v.countdown(), -1);
    EXPECT_TRUE(v.bannerShown());
    Video_ShowOnCanvas::SetPlayerFactory(nullptr);
}

TEST_F(CrossPromoTest, DownloadLinksOpenOnlyToTheStoreHostsInTheSettings) {
    Video_ShowOnCanvas& v = Video_ShowOnCanvas::instance();
    LogCapture log;
    v._downloadLink = "https://evil.example.net/app";
    v.Download();
    EXPECT_TRUE(log.Contains("was not opened"));
    // Both halves look for the same message, so the first one's has to go.
    log.Clear();
    v._downloadLink = "https://play.example.com/app";
    v.Download();
    EXPECT_FALSE(log.Contains("was not opened"));
    EXPECT_TRUE(log.Contains("without a window")) << "allowed; a test has no window to open it in";

    log.Clear();
    world.CreateObject("Promo")
        .AddComponent<Zun3Promo>()
        .ZUN3();  // the other game's page is on a host the settings don't allow
    EXPECT_TRUE(log.Contains("was not opened"));
    // The event is recorded even though the page was refused.
    EXPECT_EQ(Events().events().back().name, "crosspromo");
}

TEST_F(CrossPromoTest, ThePlugInsNeverHaveAVideo) {
    LogCapture log;
    auto& android = PluginAndoidCrossPromo::Instance();
    EXPECT_FALSE(android.IsReady());
    EXPECT_FALSE(android.ShowRewardForce());
    EXPECT_FALSE(android.ShowInterShowRate());
    EXPECT_FALSE(android.ShowRewardShowRate());
    android.Show();
    EXPECT_TRUE(log.Contains("Dont Load video"));
    int closed = 0;
    android.CloseCross = [&] { ++closed; };
    // The closing call still reaches its handler, although no video was shown.
    android.InvokeCloseCross("");
    EXPECT_EQ(closed, 1);

    auto& ios = QuillopCPWrapperIOS::Instance();
    EXPECT_FALSE(ios.VideoIsReady());
    std::string button;
    ios.OnDownloadBtn = [&](const std::string& s) { button = s; };
    ios.QuillopCPDownloadBtnPressed("zun3");
    ios.QuillopCPClosedAd("");
    // The text passed in arrives at the handler unchanged.
    EXPECT_EQ(button, "zun3");
    EXPECT_TRUE(log.Contains("QuillopCP: Download Btn"));
    EXPECT_TRUE(log.Contains("QuillopCP: Ad closed"));
}
