/*
 * Decides whether a request opens the overlay, and holds the arithmetic for choosing a video by
 * weight. The overlay uses the three static helpers in turn: WeightSum bounds the draw, PickId
 * maps it to an id, and VideoById finds the entry.
 */
#include "services/crosspromo/video_controller.h"

#include "engine/scene/world.h"
#include "services/crosspromo/video_show_on_canvas.h"

Video_Controller& Video_Controller::instance() {
    return engine::World::Current().PersistentComponent<Video_Controller>(kObjectName);
}

bool Video_Controller::Show(bool interstitional, std::function<void()> act, std::function<void()> actNoVideo,
                            bool mast) {
    // At a ShowRate of 1 the first request returns false and the second opens. A mast request
    // skips this test but also restarts the count below.
    if (!mast && _showerIterator < ShowRate) {
        ++_showerIterator;
        return false;
    }
    if (openOverlay)
        openOverlay(interstitional, std::move(act), std::move(actNoVideo));
    else
        Video_ShowOnCanvas::instance().Show(interstitional, std::move(act), std::move(actNoVideo));
    _showerIterator = 0;
    return true;
}

int Video_Controller::WeightSum(const std::vector<PercentInfo>& weights) {
    // Summed in a wider type and then capped, so large weights can't overflow the int result.
    long long sum = 0;
    for (const PercentInfo& w : weights)
        if (w.Percent > 0) sum += w.Percent;
    return sum > 1'000'000'000 ? 1'000'000'000 : static_cast<int>(sum);
}

// With the weights {1, 30} and {2, 70}, a draw of 29 gives id 1 and a draw of 30 gives id 2; 100
// or more falls past the ranges and gives 0.
int Video_Controller::PickId(const std::vector<PercentInfo>& weights, int draw) {
    long long before = 0;
    for (const PercentInfo& w : weights) {
        if (w.Percent <= 0) continue;
        if (draw >= before && draw < before + w.Percent) return w.Id;
        before += w.Percent;
    }
    return 0;
}

// The result points into the vector, so it is valid only until the list changes.
const Video_Controller::VideoInfo* Video_Controller::VideoById(const std::vector<VideoInfo>& videos, int id) {
    for (const VideoInfo& v : videos)
        if (v.Id == id) return &v;
    return videos.empty() ? nullptr : &videos.front();
}
