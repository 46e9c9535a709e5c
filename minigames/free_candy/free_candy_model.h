#pragma once
// One candy for the fortune wheel in exchange for a rewarded video ("Fortune"), at most once every
// 180 seconds. The candy is granted only when a video was really watched.
#include <functional>
#include <string>

#include "minigames/free_candy/free_candy_interfaces.h"

class FreeCandyModel : public IFreeCandyController {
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

    double dt = -1;

private:
    IFreeCandyView* _view = nullptr;
    std::function<void()> _callBack;
};
