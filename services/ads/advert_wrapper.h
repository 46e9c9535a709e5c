#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "services/ads/advert_provider.h"

namespace engine {
class GameObject;
}

// The game's only entry into adverts: rewarded videos by placement, the interstitial, the banner
// and the loader shown while an advert is awaited. Rewards are granted by the callers only inside
// onVideoSucess(true).
//
// Every rewarded request gets exactly one answer. With no advert to show (always on the desktop)
// it comes on the next frame through the no-video path: onNoVideo, else onNoVideoSkip, else
// onVideoSucess(false); the "no video" panel then tells the player.
class AdvertWrapper : public engine::Component {
public:
    static constexpr const char* PREFIXLOG = "AdMediation--> ";
    static constexpr const char* kObjectName = "AdvertWrapper";
    static constexpr const char* kLoaderScene = "Loader";
    static constexpr const char* kLoaderObject = "LoaderCanvas";
    static constexpr double kAdvertWaitSeconds = 6.0;

    // The wrapper on the persistent object "AdvertWrapper", created on first use in the current world.
    static AdvertWrapper& instance();
    static bool HasInstance();

    // A revive video is pending (cleared by the wait for an advert's answer).
    static inline bool AdvertRevive = false;

    void Init();
    void ShowVarnetVideo(bool oldBool, const std::string& zona, std::function<void(bool)> onVideoSucess,
                         std::function<void()> onNoVideo, std::function<void()> onNoVideoSkip);
    // Resumes sounds and music, then runs act, before returning.
    void ShowInterstitial(bool show, std::function<void()> act, const std::string& zona);
    void ShowBanner(BannerPosition position, const std::string& zona);
    void HideBanner();
    void HideLoader();
    void VarnetVideoIsNotAvailable(std::function<void()> onNoVideo);
    void Log(const std::string& text);

    // Loader routines: the loader scene with its canvas, then call after a frame.
    engine::Routine StartLoader(std::function<void()> call, float timeout);
    engine::Routine StartLoader();
    engine::Routine WaitForAdvertResponse();
    engine::Routine HIDESLOADERS();

    void OnApplicationPause(bool paused) override;

    // The step that resumes every paused sound and the music (the audio manager installs it).
    static void SetAudioResumer(std::function<void()> resume);
    static IAdvertProvider& Provider();
    // Replaces the provider; nullptr restores the desktop one.
    static void SetProvider(std::unique_ptr<IAdvertProvider> provider);

    // Requests made and answered so far (debug panel and tests).
    int requestsMade() const { return requestsMade_; }
    int requestsAnswered() const { return requestsAnswered_; }

private:
    struct Request;
    engine::Routine AnswerWithoutVideo(std::shared_ptr<Request> request);
    void NoVideoPath(const std::shared_ptr<Request>& request);
    void Answer(const std::shared_ptr<Request>& request, bool rewarded);
    static void ResumeAudio();

    std::function<void(bool)> onVideoSucess_Glob;
    std::function<void()> RewardSkip_Glob;
    std::function<void()> pOnNoVideoAction;
    engine::Handle<engine::GameObject> loader;
    bool _complete = false;
    int requestsMade_ = 0;
    int requestsAnswered_ = 0;
};

// A second ad network's facade; it never has anything to show.
class AdsWrapper {
public:
    static AdsWrapper& instance();
    bool HasCachedInterstitial(const std::string& /*location*/) const { return false; }
    bool HasCachedRewardedVideo(const std::string& /*location*/) const { return false; }
    bool IsInitialised() const { return false; }
};
