#pragma once
// The HUD's controller: start from the booster menu (with the teleport flash after the first
// location), pause and resume, the music and sound switches, home, restart with its fuel cost, the
// fuel button; and the hand-over of the race's result to the result window.
#include <string>

#include "engine/core/handle.h"
#include "hud/gui_controller.h"

class GUIView;

class GUIModel : public IGUIController {
public:
    GUIModel(GUIView& view, float finishPosition);

    void OnGoClick() override;
    void OnPauseClick() override;
    void OnMusicClick() override;
    void OnSoundClick() override;
    void OnHomeClick() override;
    void OnRestartClick() override;
    void OnResumeClick() override;
    void OnFuelClick() override;
    void OnShareClick() override {}
    void Restart() override;

    void SetBoosterMenu(bool show);
    void HideInterfaces();
    void SetCurrencyValue(int value);
    void SetDistanceValue(int value);
    void SetGameProgressBar(float percent);
    void SetResultWindow(int enemy, int distance, int collected, bool isEndless, float timeToShow);

    int currency() const { return currency_; }
    float finishPosition = 0;

private:
    GUIView* view() const;
    engine::Handle<GUIView> view_;
    int currency_ = 0;
    bool started_ = false;
    bool leaving_ = false;
};
