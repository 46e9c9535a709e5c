#pragma once
// The other ways the studio promotes its games. The phone plug-in and the other platform's
// wrapper have no counterpart on the desktop: they answer as a plug-in that never has a video.
#include <functional>
#include <string>

#include "engine/object/component.h"

class PluginAndoidCrossPromo : public engine::Component {
public:
    static constexpr const char* kObjectName = "_Cross";
    static PluginAndoidCrossPromo& Instance();

    int currentshowRate = 0;
    std::function<void()> CloseCross, RewardSuccess;

    int ShowRate() const { return 0; }
    bool IsReady() const { return false; }
    void Init(const std::string&, const std::string&) {}
    // Logs "Dont Load video": there is never one.
    void Show();
    bool ShowRewardForce();
    bool ShowInterForce();
    bool ShowRewardShowRate();
    bool ShowInterShowRate();
    // The plug-in's callbacks.
    void InvokeCloseCross(const std::string&);
    void InvokeRewardSuccess(const std::string&);

private:
    bool ShowRated(bool (PluginAndoidCrossPromo::*force)());
};

class QuillopCPWrapperIOS : public engine::Component {
public:
    static constexpr const char* kObjectName = "__QuillopCPWrapper";
    static QuillopCPWrapperIOS& Instance();

    std::function<void()> OnAdClosed, OnRewardGranted;
    std::function<void(const std::string&)> OnDownloadBtn;

    void Init(const std::string&, const std::string&) {}
    void RequestVideo() {}
    void ShowRewardAd() {}
    void ShowInterstitial() {}
    bool VideoIsReady() const { return false; }
    bool VideoShowRateReady() const { return false; }
    void QuillopCPClosedAd(const std::string&);
    void QuillopCPDownloadBtnPressed(const std::string& text);
    void QuillopCPRewardGranted(const std::string&);
};

// The store button of the other game: an analytics event, then its store page (when the link in
// content/services/CrossPromo.json is https to a store host in the settings).
class Zun3Promo : public engine::Component {
public:
    static constexpr const char* kResource = "services/CrossPromo";
    void ZUN3();
    static std::string StoreLink();
};

// The buttons of the overlay's test scene.
class VideoScene_forTests : public engine::Component {
public:
    void Press(int id);
    void PressInterst(int id);
};
