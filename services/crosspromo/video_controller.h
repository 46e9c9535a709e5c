#pragma once
// The studio's promotional videos of its other games: the list of videos and their weights (read
// from two remote documents by VideoConfig_Loader), the weighted pick, and the gate that opens
// the overlay only on every (ShowRate + 1)-th request.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/component.h"

class Video_Controller : public engine::Component {
public:
    struct VideoInfo {
        int Id = 0;
        int VideoSec = 0;  // the countdown's length in seconds
        std::string DownloadLink, VideoLink, BanerLink, IcoLink, NameText, QuillopText;
    };
    struct PercentInfo {
        int Id = 0;  // a video id, 0 to 9
        int Percent = 0;
    };

    static constexpr const char* kObjectName = "Video_Quillop";
    static Video_Controller& instance();

    std::vector<VideoInfo> VideosInfoList;
    std::vector<PercentInfo> VideosPercentList;
    int ShowRate = 1;
    int _showerIterator = 0;

    // Unless mast, a request only counts while fewer than ShowRate were skipped since the last
    // opening (false); otherwise the overlay opens and the count starts again (true).
    bool Show(bool interstitional, std::function<void()> act, std::function<void()> actNoVideo, bool mast);

    // The id whose weight range [sum before it, sum before it + weight) holds draw, else 0.
    static int PickId(const std::vector<PercentInfo>& weights, int draw);
    // The sum of the weights (negative weights count as none).
    static int WeightSum(const std::vector<PercentInfo>& weights);
    // The first video with the id, else the first one; nullptr when there are none.
    static const VideoInfo* VideoById(const std::vector<VideoInfo>& videos, int id);

    // Opens the overlay (the test's seam; by default Video_ShowOnCanvas).
    std::function<void(bool, std::function<void()>, std::function<void()>)> openOverlay;
};
