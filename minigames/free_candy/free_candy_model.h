#pragma once
// One candy for the fortune wheel in exchange for a rewarded video ("Fortune"), at most once every
// 180 seconds. The candy is granted only when a video was really watched.
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "minigames/free_candy/free_candy_interfaces.h"

// The advert's answer comes a frame or more after the request, when the screen that owned the
// model may be gone: it reaches the model through a handle, and the model reaches its view only
// while the view is alive.
class FreeCandyModel : public IFreeCandyController, public engine::Tracked {
public:
    static constexpr const char* _dateFormat = "dd.MM HH:mm:ss";
    static constexpr const char* kPlacement = "Fortune";
    static constexpr double kTapGuardSeconds = 0.2;

    FreeCandyModel(IFreeCandyView* view, std::function<void()> callBack);

    void OnVideoClick() override;
    void OnCloseClick() override;
    void OnCloseNoVideoClick() override;
    void SetFreeCandyPanel(bool enable);

    void ShowVideo();
    void OnVideoResult(bool success);
    void VideoClosed(const std::string& location, int reward);
    void VideoAdsIsWatched();
    static void ResumeSounds();

    double dt = -1;

private:
    IFreeCandyView* View() const;

    IFreeCandyView* _view = nullptr;
    // Set when the view is a scene component: it can die before the model.
    engine::Handle<engine::Tracked> _viewAlive;
    bool _viewTracked = false;
    std::function<void()> _callBack;
};
