/*
 * Fills Video_Controller's two lists from two JSON documents, fetched one after the other. Load
 * empties the lists and asks for the videos, and the answer's callback then starts LoadPercents,
 * so the weights are requested only after the videos were answered. The overlay polls these lists,
 * and an empty one is how it learns that nothing has come.
 */
#include "services/crosspromo/video_config_loader.h"

#include "engine/data/json_read.h"
#include "engine/scene/world.h"
#include "services/net/net_client.h"

using Info = Video_Controller::VideoInfo;

namespace {

std::optional<nlohmann::json> ReadObject(const std::string& text) {
    auto doc = engine::ParseJson(text);
    // Valid JSON with another root, such as an array, is refused like broken text, so the readers
    // can rely on having an object.
    if (!doc || !doc->is_object()) return std::nullopt;
    return doc;
}

}  // namespace

std::optional<std::vector<Info>> VideoConfig_Loader::ReadVideos(const std::string& text) {
    auto doc = ReadObject(text);
    if (!doc) return std::nullopt;
    std::vector<Info> videos;
    for (const auto& e : engine::JsonArray(*doc, "Videos")) {
        Info v;
        v.Id = engine::JsonGet(e, "Id", 0);
        v.VideoSec = engine::JsonGet(e, "VideoSec", 0);
        v.DownloadLink = engine::JsonGet(e, "DownloadLink", "");
        v.VideoLink = engine::JsonGet(e, "VideoLink", "");
        v.BanerLink = engine::JsonGet(e, "BanerLink", "");
        v.IcoLink = engine::JsonGet(e, "IcoLink", "");
        v.NameText = engine::JsonGet(e, "NameText", "");
        v.QuillopText = engine::JsonGet(e, "QuillopText", "");
        videos.push_back(std::move(v));
    }
    return videos;
}

std::optional<VideoConfig_Loader::Percents> VideoConfig_Loader::ReadPercents(const std::string& text) {
    auto doc = ReadObject(text);
    if (!doc) return std::nullopt;
    Percents out;
    for (const auto& e : engine::JsonArray(*doc, "Percents")) {
        // An element {"IdVideo_2": 30, "IdVideo_5": 70, "ShowRate": 3} adds the weights {2, 30}
        // and {5, 70}. An absent key adds no entry at all, unlike a key with the value 0.
        for (int i = 0; i <= 9; ++i) {
            const std::string key = "IdVideo_" + std::to_string(i);
            if (e.is_object() && e.contains(key))
                out.weights.push_back({i, engine::JsonGet(e, key.c_str(), 0)});
        }
        // Each element overwrites the rate, and one without the key sets it to 0.
        out.showRate = engine::JsonGet(e, "ShowRate", 0);
    }
    return out;
}

void VideoConfig_Loader::Load() {
    Video_Controller& controller = Video_Controller::instance();
    // Cleared before the host is looked up, so with no host configured both lists stay empty.
    controller.VideosInfoList.clear();
    controller.VideosPercentList.clear();
    auto base = NetClient::Current().BaseUrl(NetClient::kConfigHostSetting, NetClient::kConfigHostEnv);
    if (!base) return;
    // The component may be gone when the answer arrives, so the callback holds a handle instead of
    // a bare this.
    engine::Handle<VideoConfig_Loader> self = this;
    NetClient::Current().Send(HttpRequest::Get(*base + kVideosPath),
                              [self, base = *base](const HttpResponse& r) {
                                  if (r.ok()) {
                                      if (auto videos = ReadVideos(r.body)) {
                                          auto& list = Video_Controller::instance().VideosInfoList;
                                          list.insert(list.end(), videos->begin(), videos->end());
                                      }
                                  }
                                  // Outside the check of the answer: a failed videos request still
                                  // leads to the weights request. If the component is gone the
                                  // videos are kept, but the weights are not asked for.
                                  if (VideoConfig_Loader* loader = self.Get()) loader->LoadPercents(base);
                              });
}

void VideoConfig_Loader::LoadPercents(const std::string& base) {
    // Captures nothing of the loader and reaches the controller through instance(), so it can
    // finish after the loader is destroyed.
    NetClient::Current().Send(HttpRequest::Get(base + kPercentsPath), [](const HttpResponse& r) {
        if (!r.ok()) return;
        auto percents = ReadPercents(r.body);
        if (!percents) return;
        Video_Controller& controller = Video_Controller::instance();
        auto& list = controller.VideosPercentList;
        list.insert(list.end(), percents->weights.begin(), percents->weights.end());
        // Without any element in "Percents" the controller keeps the rate it had.
        if (percents->showRate) controller.ShowRate = *percents->showRate;
    });
}
