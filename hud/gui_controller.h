#pragma once
// The interface through which the HUD's buttons act (GUIModel is its one implementation).
class IGUIController {
public:
    virtual ~IGUIController() = default;
    virtual void OnGoClick() = 0;
    virtual void OnPauseClick() = 0;
    virtual void OnMusicClick() = 0;
    virtual void OnSoundClick() = 0;
    virtual void OnHomeClick() = 0;
    virtual void OnRestartClick() = 0;
    virtual void OnResumeClick() = 0;
    virtual void OnFuelClick() = 0;
    virtual void OnShareClick() = 0;
    virtual void Restart() = 0;
};
