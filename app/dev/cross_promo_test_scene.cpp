/*
 * Runs the cross-promotion overlay on local sample data. SampleCrossPromoSource swaps in a
 * transport that reads files and a player that is always ready, then fills the shared
 * Video_Controller from two documents, so the overlay's requests end in the sample folder. The two
 * buttons pass their presses to VideoScene_forTests, and destroying the source removes the
 * transport and the player factory again.
 */
#include "app/dev/cross_promo_test_scene.h"

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/dev/test_overlay.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_builder.h"
#include "services/crosspromo/cross_promo_plugins.h"
#include "services/crosspromo/video_config_loader.h"
#include "services/crosspromo/video_controller.h"
#include "services/crosspromo/video_show_on_canvas.h"
#include "services/net/net_client.h"
#include "services/net/queued_http_transport.h"

namespace {

constexpr const char* kSampleFolder = "services/crosspromo_sample";

// Answers every request from the sample folder: the file named by the address's last part (letters,
// digits, '_' and one extension only), within the request's size cap. It opens no connection.
class SampleFolderTransport : public QueuedHttpTransport {
public:
    // The answer is worked out at once, but it reaches done through the base class's queue and not
    // from inside this call.
    void Send(HttpRequest request, Done done) override { Queue(std::move(done), Answer(request)); }

private:
    static HttpResponse Answer(const HttpRequest& request) {
        const std::string& url = request.url;
        // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole address
        // is taken as the name.
        const std::string name = url.substr(url.find_last_of('/') + 1);
        const size_t dot = name.find('.');
        // Exactly one dot, and not in first place: "icon.png" passes, while "icon", ".png" and
        // "a.b.png" don't.
        bool plain = dot != std::string::npos && dot > 0 && name.find('.', dot + 1) == std::string::npos;
        // The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can
        // be.
        for (char c : name)
            plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.');
        if (!plain) return HttpResponse::Failure("not in the sample folder");
        auto file = engine::Resources::Find(std::string(kSampleFolder) + "/" + name);
        auto bytes = file ? engine::ReadFile(*file) : std::nullopt;
        if (!bytes) return HttpResponse::Failure("not in the sample folder");
        // A file of exactly the allowed size still passes.
        if (bytes->size() > request.maxResponseBytes)
            return HttpResponse::Failure("the answer is larger than " +
                                         std::to_string(request.maxResponseBytes) + " bytes");
        HttpResponse r;
        r.status = 200;
        r.body = std::move(*bytes);
        return r;
    }
};

// Ready at once, as if the video had been fetched; there is no decoder, so its picture stays dark.
class SampleVideoPlayer : public IVideoPlayer {
public:
    void Prepare(const std::string&) override {}
    bool IsPrepared() const override { return true; }
    bool Unavailable() const override { return false; }
    void Play() override { playing_ = true; }
    void Stop() override { playing_ = false; }
    bool IsPlaying() const override { return playing_; }
    void SetVolume(float) override {}

private:
    // The only state: Play and Stop switch it and IsPlaying reports it, so a start never ends by
    // itself.
    bool playing_ = false;
};

// Puts the sample source in place for the scene's life and takes it away after.
class SampleCrossPromoSource : public engine::Component {
public:
    void Awake() override {
        NetClient::Current().SetTransport(std::make_unique<SampleFolderTransport>());
        Video_ShowOnCanvas::SetPlayerFactory([] { return std::make_unique<SampleVideoPlayer>(); });
        Video_Controller& controller = Video_Controller::instance();
        // Cleared before reading, so a document that is missing or can't be read leaves an empty
        // list and not entries from earlier.
        controller.VideosInfoList.clear();
        controller.VideosPercentList.clear();
        auto videos = engine::Resources::LoadText(std::string(kSampleFolder) + "/videos");
        auto percents = engine::Resources::LoadText(std::string(kSampleFolder) + "/percents");
        // A missing file and a failed read both come out as nullopt, and the list then stays
        // empty.
        if (auto list = videos ? VideoConfig_Loader::ReadVideos(*videos) : std::nullopt)
            controller.VideosInfoList = *list;
        if (auto read = percents ? VideoConfig_Loader::ReadPercents(*percents) : std::nullopt) {
            controller.VideosPercentList = read->weights;
            // The rate is optional in the document; without it the controller keeps the one it
            // has.
            if (read->showRate) controller.ShowRate = *read->showRate;
        }
        engine::Log::Info("VideoScene_forTests: " + std::to_string(controller.VideosInfoList.size()) +
                          " sample videos, pictures from the sample folder");
    }
    void OnDestroy() override {
        // The world or its net client may already be gone at this point, so both are looked up in
        // the forms that can return null.
        if (engine::World* world = engine::World::CurrentOrNull()) {
            if (NetClient* net = world->FindService<NetClient>()) net->SetTransport(nullptr);
        }
        // Outside the world check, because the factory is static and has to be reset even when no
        // world is left.
        Video_ShowOnCanvas::SetPlayerFactory(nullptr);
    }
};

void BuildVideoSceneForTests(engine::Scene& scene) {
    engine::UiBuild::MakeCamera(scene, engine::Color::FromHex("#8fd3f4"));
    // Added ahead of the component whose buttons use the sample data.
    scene.CreateObject("SampleSource").AddComponent<SampleCrossPromoSource>();
    auto& buttons = scene.CreateObject("VideoScene").AddComponent<VideoScene_forTests>();
    test_overlay::Overlay overlay = test_overlay::MakeOverlay(scene, "VideoScene_forTests");
    overlay.Status("sample documents and pictures; no connection is opened");
    overlay.Add(
        "Rewarded", [&buttons] { buttons.Press(0); }, "ui/button_green");
    overlay.Add("Interstitial", [&buttons] { buttons.PressInterst(0); });
}

}  // namespace

void RegisterCrossPromoTestScene(engine::World& world) {
    world.RegisterScene("VideoScene_forTests", BuildVideoSceneForTests);
}
