/*
 * Runs one showing of the promotional overlay as a coroutine, from the waiting screen through the
 * video and its countdown to the end banner. Show stores the callbacks and the game state, makes a
 * player and starts Delay, which waits for Video_Controller's lists, draws a video and drives the
 * widgets. DownloadIcon and DownloadBanner run beside it and report back through shared flags. A
 * showing ends in Close, or in NoVideoStep when a list or a prepared player is lacking. Both
 * restore the game state, run the callbacks that are due and leave the teardown to Finish.
 */
#include "services/crosspromo/video_show_on_canvas.h"

#include <optional>

#include "core/game/game.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/service_settings.h"
#include "services/crosspromo/downloaded_pictures.h"
#include "services/crosspromo/video_controller.h"
#include "services/net/link_check.h"
#include "services/net/net_client.h"

using namespace engine;
using Quillop::Analytics::AnalyticsManager;

namespace {

// Kept as a service of the world and not in the overlay, so the player factory outlasts each
// overlay. The handle doesn't own the overlay; it only finds it while it lives.
struct OverlayState {
    Handle<Video_ShowOnCanvas> instance;
    std::function<std::unique_ptr<IVideoPlayer>()> playerFactory;
};

OverlayState& O() { return World::Current().Service<OverlayState>(); }

// Empty handles are skipped, because an overlay made without the template has no widgets bound.
void SetActive(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.Get()) o->SetActive(on);
}
template <class T>
void SetActiveOf(const Handle<T>& h, bool on) {
    if (T* c = h.Get()) c->gameObject().SetActive(on);
}

// The slot is emptied before the call, so an action that leads back here finds nothing left to
// run.
void RunOnce(std::function<void()>& action) {
    auto run = std::move(action);
    action = nullptr;
    if (run) run();
}

}  // namespace

// Returns the living overlay or builds one from the template. If the template is missing or lacks
// the component, a bare object gets the component instead, so callers always receive an overlay
// and the showing runs without its widgets.
Video_ShowOnCanvas& Video_ShowOnCanvas::instance() {
    OverlayState& s = O();
    if (Video_ShowOnCanvas* existing = s.instance.Get()) return *existing;
    World& world = World::Current();
    GameObject* made = world.HasTemplate(kTemplate) ? world.Instantiate(kTemplate) : nullptr;
    Video_ShowOnCanvas* overlay = made ? made->GetComponent<Video_ShowOnCanvas>() : nullptr;
    if (!overlay) {
        Log::Warning(std::string("The cross-promotion overlay's template '") + kTemplate + "' is missing");
        GameObject& bare = made ? *made : world.CreateObject(kTemplate);
        overlay = &bare.AddComponent<Video_ShowOnCanvas>();
    }
    world.DontDestroyOnLoad(overlay->gameObject());
    s.instance = overlay;
    return *overlay;
}

bool Video_ShowOnCanvas::HasInstance() { return O().instance.Alive(); }

// Takes effect at the next Show, which asks the factory for a new player each time. With no
// factory, or one that returns null, Show falls back to NoVideoPlayer.
void Video_ShowOnCanvas::SetPlayerFactory(std::function<std::unique_ptr<IVideoPlayer>()> factory) {
    O().playerFactory = std::move(factory);
}

bool Video_ShowOnCanvas::bannerShown() const {
    GameObject* b = BanerObj.Get();
    return b && b->activeSelf();
}

void Video_ShowOnCanvas::Show(bool interstitional, std::function<void()> act,
                              std::function<void()> noVideoAction) {
    Interstitional = interstitional;
    noVideo = std::move(noVideoAction);
    _rewardAction = std::move(act);
    // Remembered here so that Close and NoVideoStep can put the game back into the state it had
    // when the overlay opened.
    gameState = static_cast<int>(Game::currentState());
    for (const auto& picture : ColorPikerList)
        if (Image* image = picture.Get()) image->color = ColorElements;
    OverlayState& s = O();
    Video = s.playerFactory ? s.playerFactory() : nullptr;
    if (!Video) Video = std::make_unique<NoVideoPlayer>();
    StartRoutine(Delay());
}

// The whole showing in order: reset the widgets, wait for the lists, pick and prepare a video,
// count down, then show the banner. Each failure before playback goes to NoVideoStep and ends the
// routine.
Routine Video_ShowOnCanvas::Delay() {
    auto bind = [this](const Handle<Button>& h, std::function<void()> f) {
        if (Button* b = h.Get()) {
            // Old listeners go first, so a second Show on the same overlay doesn't make one press
            // act twice.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener(this, std::move(f));
        }
    };
    bind(CloseBut, [this] { Close(); });
    bind(GoToBanerBut, [this] { GoToBaner(); });
    bind(SoundBut, [this] { ToggleSound(); });
    bind(VideoDownload, [this] { Download(); });
    bind(BanerDownloadBut, [this] { Download(); });
    SetActive(BanerObj, false);
    SetActiveOf(CloseBut, false);
    SetActiveOf(GoToBanerBut, false);
    SetActive(SoundIco_ON, true);
    SetActive(SoundIco_OFF, false);
    SetActive(VideoDownloadAnim, false);
    SetActive(VideoPart, false);
    SetActive(PreloaderObj, true);
    co_await WaitSeconds(0.1);

    Video_Controller& controller = Video_Controller::instance();
    // Each list has its own time limit, so the two waits together can last up to twice
    // kWaitLimitSeconds.
    double waited = 0;
    while (controller.VideosInfoList.empty() && waited < kWaitLimitSeconds) {
        co_await WaitFrame();
        waited += world().clock().deltaTime;
    }
    waited = 0;
    // Skipped when no videos came, since weights alone can't give a video to play.
    while (!controller.VideosInfoList.empty() && controller.VideosPercentList.empty() &&
           waited < kWaitLimitSeconds) {
        co_await WaitFrame();
        waited += world().clock().deltaTime;
    }
    if (controller.VideosInfoList.empty() || controller.VideosPercentList.empty()) {
        NoVideoStep();
        co_return;
    }

    const int sum = Video_Controller::WeightSum(controller.VideosPercentList);
    // Without a positive weight the draw is 0 and PickId gives id 0; VideoById then takes the
    // video with that id or, failing that, the first one. The list was checked above, so the
    // pointer is not null.
    const int draw = sum > 0 ? world().random().Range(0, sum) : 0;
    const Video_Controller::VideoInfo* video = Video_Controller::VideoById(
        controller.VideosInfoList, Video_Controller::PickId(controller.VideosPercentList, draw));
    // Copied because the routine is suspended many times below, and a reload of the configuration
    // may clear the list in the meantime.
    const Video_Controller::VideoInfo picked = *video;
    _videoSec = picked.VideoSec;
    _downloadLink = picked.DownloadLink;
    Video->Prepare(picked.VideoLink);

    const double start = world().clock().unscaledTime;
    // A player that can never get ready ends the wait at once; one that is merely slow gets
    // kWaitLimitSeconds of unscaled time.
    while (!Video->IsPrepared() && !Video->Unavailable() &&
           world().clock().unscaledTime - start < kWaitLimitSeconds)
        co_await WaitFrame();
    if (!Video->IsPrepared()) {
        NoVideoStep();
        co_return;
    }
    co_await WaitSeconds(0.1);

    AnalyticsManager::Log_Event("cross_promotion", Mode(), "start", -1);
    SetActive(VideoPart, true);
    SetActiveOf(RawForVideo, true);
    Video->Play();
    // Shared by both routines, so the flag stays valid whichever of them ends first. It is set
    // after a failed download too, and until then the preloader stays up.
    auto iconDone = std::make_shared<bool>(false);
    StartRoutine(DownloadIcon(picked.IcoLink, iconDone));
    while (!*iconDone) co_await WaitFrame();
    SetActive(PreloaderObj, false);

    // Counts from _videoSec down to and including 0, so a length of 10 shows 10, 9 and so on to 0
    // and takes eleven seconds unless _skip is set.
    for (_n = _videoSec; _n >= 0 && !_skip;) {
        if (Text* t = TimerText.Get()) t->SetText(std::to_string(_n));
        // The length is tested first to avoid dividing by zero, and the cast keeps the fraction: 7
        // of 10 seconds left fills 0.7.
        if (Image* fill = TimerFill.Get())
            fill->fillAmount = _videoSec > 0 ? static_cast<float>(_n) / _videoSec : 0;
        double second = 0;
        // The small tolerance absorbs rounding: ten frames of 0.1 add up to just under 1 in a
        // double and would otherwise cost an extra frame.
        while (second < 1.0 - 1e-6 && !_skip) {
            co_await WaitFrame();
            second += world().clock().deltaTime;
        }
        if (_skip) break;
        --_n;
        // True once, after five seconds: a length of 10 gets here at _n = 5. A length of 3 never
        // does, since _n stops at -1 and the test needs -2. The skip button is offered to
        // interstitials only.
        if (_n == _videoSec - 5) {
            SetActive(VideoDownloadAnim, true);
            if (Interstitional) SetActiveOf(GoToBanerBut, true);
        }
    }
    _n = -1;

    // The player is only muted here; Stop is called in Finish.
    Video->SetVolume(0);
    co_await WaitFrames(2);
    Log::Info("Video STOP dowm");
    auto bannerDone = std::make_shared<bool>(false);
    // The banner waits for this answer, so its picture is settled before it is shown.
    StartRoutine(DownloadBanner(picked.BanerLink, bannerDone));
    while (!*bannerDone) co_await WaitFrame();
    Log::Info("img update");
    if (Text* t = BunerNameText.Get()) t->SetText(picked.NameText);
    if (Text* t = BunerQuillopText.Get()) t->SetText(picked.QuillopText);
    SetActive(VideoPart, false);
    SetActive(BanerObj, true);
    SetActiveOf(CloseBut, true);
}

namespace {

// Fetches a picture (https, capped); the answer is kept in a box of its own, so a request that
// outlives the overlay touches nothing of it.
std::shared_ptr<std::optional<HttpResponse>> FetchPicture(std::string url) {
    auto answer = std::make_shared<std::optional<HttpResponse>>();
    HttpRequest request = HttpRequest::Get(std::move(url));
    request.maxResponseBytes = Video_ShowOnCanvas::kPictureCap;
    // The box stays empty until the answer arrives, which is what the callers poll for. The
    // response is copied into it so that a routine can read it in a later frame.
    NetClient::Current().Send(std::move(request), [answer](const HttpResponse& r) { *answer = r; });
    return answer;
}

// Does nothing without a picture, which leaves the slot's own art in place. Otherwise the slot's
// drawing type, proportions and tint are reset too, as they were chosen for that art.
void ShowPicture(const Handle<Image>& slot, const Sprite* picture) {
    Image* image = slot.Get();
    if (!image || !picture) return;
    image->SetSprite(picture);
    image->type = Image::Type::Simple;
    image->preserveAspect = true;
    image->color = Color::White();
}

}  // namespace

// The icon goes into the banner's icon and the download button's; a picture that doesn't arrive or
// doesn't decode leaves both with their own art.
Routine Video_ShowOnCanvas::DownloadIcon(std::string url, std::shared_ptr<bool> done) {
    co_await WaitSeconds(0.01);
    auto answer = FetchPicture(url);
    while (!answer->has_value()) co_await WaitFrame();
    // Refers into the shared box, which answer keeps alive for the rest of the routine.
    const HttpResponse& r = **answer;
    if (r.ok()) {
        Log::Info("img2 load");
        const Sprite* icon = DownloadedPictures::Current().Make("icon", url, r.body);
        ShowPicture(BanerIco, icon);
        ShowPicture(VideoDownloadIco, icon);
    } else {
        Log::Info("img2 error " + r.error);
    }
    *done = true;
}

// Works like DownloadIcon but fills only the banner's picture. The flag is set on failure as well,
// or Delay would wait for ever.
Routine Video_ShowOnCanvas::DownloadBanner(std::string url, std::shared_ptr<bool> done) {
    co_await WaitFrames(2);
    auto answer = FetchPicture(url);
    while (!answer->has_value()) co_await WaitFrame();
    const HttpResponse& r = **answer;
    if (r.ok()) {
        Log::Info("img1 load");
        ShowPicture(BanerImg, DownloadedPictures::Current().Make("banner", url, r.body));
    } else {
        Log::Info("img1 error " + r.error);
    }
    _loadIcons = true;
    *done = true;
}

void Video_ShowOnCanvas::Update() {
    const Input* input = world().GetSystem<Input>();
    // The back key works only once the banner is up, so it can't cut the video short.
    if (input && input->GetBackKeyDown() && bannerShown()) Close();
}

// The ending after a shown video, where the reward action runs for both kinds of showing and
// noVideo is not called. _closing is set first, so a second press, or a callback that closes
// again, has no effect.
void Video_ShowOnCanvas::Close() {
    if (_closing) return;
    _closing = true;
    // Restored before the action runs, so the caller's code already sees the earlier game state
    // and may change it.
    Game::OnStateChange(static_cast<Game::gameState>(gameState));
    RunOnce(_rewardAction);
    AnalyticsManager::Log_Event("cross_promotion", Mode(), "finish", -1);
    Finish();
}

void Video_ShowOnCanvas::NoVideoStep() {
    if (_closing) return;
    _closing = true;
    Game::OnStateChange(static_cast<Game::gameState>(gameState));
    RunOnce(noVideo);
    // An interstitial's action runs even without a video, so the caller can carry on. For a
    // rewarded showing it is left out, since nothing was watched.
    if (Interstitional) RunOnce(_rewardAction);
    Finish();
}

void Video_ShowOnCanvas::Finish() {
    // Forgotten before the object is destroyed, so the next instance() builds a new overlay
    // instead of returning this one. The comparison leaves a newer overlay's handle alone.
    if (O().instance == this) O().instance.Reset();
    SetActive(ContainerObj, false);
    if (Video) Video->Stop();
    Destroy(&gameObject());
}

// Volume and both icons follow the one flag, so just one icon is visible after a press.
void Video_ShowOnCanvas::ToggleSound() {
    _soundOn = !_soundOn;
    if (Video) Video->SetVolume(_soundOn ? 1.0f : 0.0f);
    SetActive(SoundIco_ON, _soundOn);
    SetActive(SoundIco_OFF, !_soundOn);
}

void Video_ShowOnCanvas::Download() {
    // Logged before the link's host is checked against the store hosts in the settings, so the
    // event counts presses and not opened pages.
    AnalyticsManager::Log_Event("cross_promotion", Mode(), "download", -1);
    OpenAllowedLink(_downloadLink, HostList(ServiceSettings::Get(kStoreHostsSetting, kStoreHostsEnv, "")));
}
