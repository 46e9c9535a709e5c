#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "services/crosspromo/video_controller.h"

// Fetches the promotional videos and their weights from the configuration host when it is
// enabled. The lists are cleared first, so enabling it again doesn't double them.
class VideoConfig_Loader : public engine::Component {
public:
    static constexpr const char* kVideosPath = "admin/project/getconfig/11/46/settings.json";
    static constexpr const char* kPercentsPath = "admin/project/getconfig/11/51/settings.json";

    void OnEnable() override { Load(); }
    void Load();

    // The "Videos" list of the videos document (a missing number reads 0, a missing text empty).
    // Nothing when the text is not a JSON object.
    static std::optional<std::vector<Video_Controller::VideoInfo>> ReadVideos(const std::string& text);
    struct Percents {
        std::vector<Video_Controller::PercentInfo> weights;
        std::optional<int> showRate;  // nothing when the list is empty
    };
    // Every "IdVideo_0" to "IdVideo_9" of each element of "Percents", in that order, and the
    // "ShowRate" of the last element.
    static std::optional<Percents> ReadPercents(const std::string& text);

private:
    void LoadPercents(const std::string& base);
};
