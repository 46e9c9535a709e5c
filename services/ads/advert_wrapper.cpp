/*
 * Passes advert requests to a replaceable provider and makes sure that no request is answered
 * twice. ShowVarnetVideo wraps the caller's callbacks in a shared Request, which ends either in
 * Answer, when the provider reports back, or in NoVideoPath one frame later. The routines further
 * down show, time out and hide the loader canvas, found by name and cached in a handle. The
 * provider and the audio resumer live in a service of the current world, not in the wrapper.
 */
#include "services/ads/advert_wrapper.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "services/ads/no_video_available.h"

// Shared between the wrapper and the pending callback or routine, so it lives until the last of
// them lets go. Whoever sets answered first wins; later answers are ignored.
struct AdvertWrapper::Request {
    std::string zona;
    std::function<void(bool)> onVideoSucess;
    std::function<void()> onNoVideo;
    std::function<void()> onNoVideoSkip;
    bool answered = false;
};

namespace {

struct AdvertState {
    // Never null: it starts as the desktop provider and SetProvider swaps null for a new one,
    // which lets Provider() dereference it unchecked.
    std::unique_ptr<IAdvertProvider> provider = std::make_unique<DesktopAdvertProvider>();
    std::function<void()> audioResumer;
};

AdvertState& S() { return engine::World::Current().Service<AdvertState>(); }

}  // namespace

AdvertWrapper& AdvertWrapper::instance() {
    return engine::World::Current().PersistentComponent<AdvertWrapper>(kObjectName);
}

bool AdvertWrapper::HasInstance() {
    return engine::World::Current().FindPersistentComponent<AdvertWrapper>(kObjectName) != nullptr;
}

void AdvertWrapper::Init() { Provider().Init(); }

void AdvertWrapper::ShowVarnetVideo(bool /*oldBool*/, const std::string& zona,
                                    std::function<void(bool)> onVideoSucess, std::function<void()> onNoVideo,
                                    std::function<void()> onNoVideoSkip) {
    auto request = std::make_shared<Request>();
    request->zona = zona;
    request->onVideoSucess = std::move(onVideoSucess);
    request->onNoVideo = std::move(onNoVideo);
    request->onNoVideoSkip = std::move(onNoVideoSkip);
    ++requestsMade_;
    if (Provider().IsRewardedVideoAvailable(zona)) {
        // The provider may report after the wrapper is gone. The handle then yields null and the
        // answer is dropped, without running the caller's callbacks.
        engine::Handle<AdvertWrapper> self(this);
        Provider().ShowRewardedVideo(zona, [self, request](bool rewarded) {
            if (AdvertWrapper* w = self.Get()) w->Answer(request, rewarded);
        });
        return;
    }
    StartRoutine(AnswerWithoutVideo(request));
}

engine::Routine AdvertWrapper::AnswerWithoutVideo(std::shared_ptr<Request> request) {
    // Puts the answer off by a frame, so the caller's callbacks don't run while ShowVarnetVideo is
    // still on the stack.
    co_await engine::WaitFrame();
    NoVideoPath(request);
}

void AdvertWrapper::NoVideoPath(const std::shared_ptr<Request>& request) {
    if (request->answered) return;
    // Set before any callback runs, so an answer arriving from inside one finds the request
    // closed.
    request->answered = true;
    ++requestsAnswered_;
    Log("no video for " + request->zona);
    HideLoader();
    if (pOnNoVideoAction) {
        // Taken out and cleared before the call, so the action runs once and may install a
        // successor without having it wiped afterwards.
        auto action = std::move(pOnNoVideoAction);
        pOnNoVideoAction = nullptr;
        action();
    }
    // Only the first callback present is used, in this order. A caller that gave just
    // onVideoSucess gets it with false, so it still learns the outcome.
    if (request->onNoVideo)
        request->onNoVideo();
    else if (request->onNoVideoSkip)
        request->onNoVideoSkip();
    else if (request->onVideoSucess)
        request->onVideoSucess(false);
    ResumeAudio();
    NoVideoAvailable::Show();
}

// The loader is gone and the audio is back before the caller hears the result. An advert closed
// without a reward still reports, with false, and leaves _complete as it was.
void AdvertWrapper::Answer(const std::shared_ptr<Request>& request, bool rewarded) {
    if (request->answered) return;
    request->answered = true;
    ++requestsAnswered_;
    HideLoader();
    ResumeAudio();
    if (rewarded) {
        Log("Reward Granted");
        _complete = true;
    }
    if (request->onVideoSucess) request->onVideoSucess(rewarded);
}

// Makes no provider call: the audio is resumed and act has run by the time this returns.
void AdvertWrapper::ShowInterstitial(bool /*show*/, std::function<void()> act, const std::string& /*zona*/) {
    RewardSkip_Glob = [act = std::move(act)] {
        ResumeAudio();
        if (act) act();
    };
    auto closing = RewardSkip_Glob;  // act may ask for another interstitial
    closing();
}

void AdvertWrapper::ShowBanner(BannerPosition position, const std::string& zona) {
    Provider().ShowBanner(position, zona);
}

void AdvertWrapper::HideBanner() { Provider().HideBanner(); }

// Looks the canvas up by name when the handle is empty and caches what it finds. With no world or
// no loader it returns quietly, so it can be called at any time.
void AdvertWrapper::HideLoader() {
    engine::GameObject* l = loader.Get();
    if (!l) {
        if (auto* world = engine::World::CurrentOrNull()) l = world->Find(kLoaderObject);
        loader = l;
    }
    if (!l) return;
    engine::Log::Info("Hide Loader");
    l->SetActive(false);
}

void AdvertWrapper::VarnetVideoIsNotAvailable(std::function<void()> onNoVideo) {
    // Restored before the callback, so a time scale the callback sets itself is kept.
    engine::Time::SetTimeScale(1);
    if (onNoVideo) onNoVideo();
}

void AdvertWrapper::Log(const std::string& text) { engine::Log::Info(std::string(PREFIXLOG) + text); }

engine::Routine AdvertWrapper::StartLoader(std::function<void()> call, float /*timeout*/) {
    if (!loader) {
        world().LoadScene(kLoaderScene, engine::LoadSceneMode::Additive);
        // The canvas is looked up a frame after the load is requested. The first use therefore
        // waits two frames before call runs, and later uses wait one.
        co_await engine::WaitFrame();
        loader = world().Find(kLoaderObject);
    } else {
        loader->SetActive(true);
    }
    co_await engine::WaitFrame();
    if (call) call();
}

engine::Routine AdvertWrapper::StartLoader() {
    if (!loader)
        world().LoadScene(kLoaderScene, engine::LoadSceneMode::Additive);
    else
        loader->SetActive(true);
    co_await engine::WaitFrame();
    if (!loader) loader = world().Find(kLoaderObject);
    engine::Log::Info("start loader");
}

engine::Routine AdvertWrapper::WaitForAdvertResponse() {
    double waited = 0;
    while (waited < kAdvertWaitSeconds) {
        co_await engine::WaitFrame();
        // Counts unscaled time, because with game time stopped the scaled delta would be 0 and the
        // wait would never end.
        waited += engine::Time::UnscaledDeltaTime();
    }
    // A loader still visible means that no answer has hidden it, so the no-video action runs. If
    // NoVideoPath has already taken that action, the pointer is empty and nothing runs twice.
    if (loader && loader->activeInHierarchy()) {
        engine::Log::Info("loader show delet action no video and hide loader");
        if (pOnNoVideoAction) {
            auto action = std::move(pOnNoVideoAction);
            pOnNoVideoAction = nullptr;
            action();
        }
    }
    // This cleanup runs whether or not an answer came, so neither the loader nor a stopped time
    // scale outlasts the wait.
    HideLoader();
    AdvertRevive = false;
    engine::Time::SetTimeScale(1);
}

// Repeats the hiding each frame for half a second, about 30 times at 60 frames per second, which
// also catches a loader that appears shortly after the first attempt.
engine::Routine AdvertWrapper::HIDESLOADERS() {
    double waited = 0;
    while (waited < 0.5) {
        HideLoader();
        co_await engine::WaitFrame();
        waited += engine::Time::UnscaledDeltaTime();
    }
}

void AdvertWrapper::OnApplicationPause(bool paused) {
    Log(std::string("Pause ") + (paused ? "True" : "False"));
    Provider().OnApplicationPause(paused);
}

void AdvertWrapper::SetAudioResumer(std::function<void()> resume) { S().audioResumer = std::move(resume); }

void AdvertWrapper::ResumeAudio() {
    if (S().audioResumer) S().audioResumer();
}

IAdvertProvider& AdvertWrapper::Provider() { return *S().provider; }

// Replacing the provider destroys the old one, so a reference obtained from Provider() must not be
// kept across this call. The new provider is not initialised here; Init does that.
void AdvertWrapper::SetProvider(std::unique_ptr<IAdvertProvider> provider) {
    S().provider = provider ? std::move(provider) : std::make_unique<DesktopAdvertProvider>();
}

AdsWrapper& AdsWrapper::instance() { return engine::World::Current().Service<AdsWrapper>(); }
