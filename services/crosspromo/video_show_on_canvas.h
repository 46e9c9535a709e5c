#pragma once
// The cross-promotion overlay: a preloader while the documents and the video get ready, then the
// video with a countdown and a download button, then an end banner with the game's name and a
// close button. Without a video player (the desktop has no decoder) it takes its no-video step:
// the game state comes back, the no-video action runs (and, for an interstitial, the action too)
// and the overlay goes. The other game's icon and banner are downloaded and shown in their slots
// (the banner's picture and icon, the download button's icon); one that fails keeps the slot's art.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "services/crosspromo/downloaded_pictures.h"
#include "services/crosspromo/video_player.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class Video_ShowOnCanvas : public engine::Component {
public:
    static constexpr const char* kTemplate = "Video_container_rawImage";
    static constexpr double kWaitLimitSeconds = 10.0;
    // The store hosts a download button may open (comma-separated).
    static constexpr const char* kStoreHostsSetting = "store_hosts";
    static constexpr const char* kStoreHostsEnv = "DROVIK_STORE_HOSTS";
    // The most a downloaded icon or banner may weigh.
    static constexpr size_t kPictureCap = DownloadedPictures::kMaxBytes;

    // The overlay, made from the template on first use after the last one closed.
    static Video_ShowOnCanvas& instance();
    static bool HasInstance();
    // What plays the videos (tests); nullptr: the desktop's none.
    static void SetPlayerFactory(std::function<std::unique_ptr<IVideoPlayer>()> factory);

    engine::Handle<engine::GameObject> ContainerObj, PreloaderObj, BanerObj, SoundIco_ON, SoundIco_OFF;
    engine::Handle<engine::Image> RawForVideo, TimerFill, VideoDownloadIco, BanerImg, BanerIco;
    engine::Handle<engine::Button> CloseBut, GoToBanerBut, SoundBut, VideoDownload, BanerDownloadBut;
    engine::Handle<engine::Text> TimerText, BunerNameText, BunerQuillopText;
    // The download button's glow, on from five seconds into the video.
    engine::Handle<engine::GameObject> VideoDownloadAnim;
    // What belongs to the playing video (its picture, the countdown, skip and download): shown
    // while the video plays, hidden under the preloader and the banner.
    engine::Handle<engine::GameObject> VideoPart;
    engine::Color ColorElements = engine::Color::White();
    std::vector<engine::Handle<engine::Image>> ColorPikerList;

    bool Interstitional = false;
    bool _loadIcons = false;
    bool _soundOn = true;
    std::string _downloadLink;

    void Show(bool interstitional, std::function<void()> act, std::function<void()> noVideo);
    void Update() override;

    // Button handlers.
    void Close();
    void GoToBaner() { _skip = true; }
    void ToggleSound();
    void Download();

    IVideoPlayer& player() { return *Video; }
    // Seconds left on the countdown (-1 before it starts and after it ends).
    int countdown() const { return _n; }
    bool bannerShown() const;

private:
    engine::Routine Delay();
    engine::Routine DownloadIcon(std::string url, std::shared_ptr<bool> done);
    engine::Routine DownloadBanner(std::string url, std::shared_ptr<bool> done);
    void NoVideoStep();
    void Finish();
    std::string Mode() const { return Interstitional ? "interstitial" : "rewarded"; }

    std::unique_ptr<IVideoPlayer> Video;
    std::function<void()> _rewardAction, noVideo;
    int gameState = 0;
    int _videoSec = 0;
    int _n = -1;
    bool _skip = false;
    bool _closing = false;
};

namespace engine {
class World;
}
// Registers the overlay's template.
void RegisterCrossPromoTemplates(engine::World& world);
