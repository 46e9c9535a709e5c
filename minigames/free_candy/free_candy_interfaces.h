#pragma once
// The free candy panel's two sides, so the panel can sit on any screen.

class IFreeCandyView;

class IFreeCandyController {
public:
    virtual ~IFreeCandyController() = default;
    virtual void OnVideoClick() = 0;
    virtual void OnCloseClick() = 0;
    virtual void OnCloseNoVideoClick() = 0;
};

class IFreeCandyView {
public:
    virtual ~IFreeCandyView() = default;
    virtual void Init(IFreeCandyController* controller) = 0;
    virtual void SetFreeCandyPanel(bool enable) = 0;
    virtual void SetNoVideoPanel(bool enable) = 0;
    virtual void CheckTimer() = 0;
};
