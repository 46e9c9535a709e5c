#pragma once
#include <functional>
#include <string>

// Banner positions as the ad network numbers them.
enum class BannerPosition { Top = 1, Bottom = 2 };

// The seam to an ad-mediation network. A provider only reports a reward for an advert it really
// showed to the end.
class IAdvertProvider {
public:
    virtual ~IAdvertProvider() = default;
    virtual void Init() = 0;
    virtual bool IsRewardedVideoAvailable(const std::string& placement) = 0;
    // Shows a rewarded video; onFinished(rewarded) runs once when it closes.
    virtual void ShowRewardedVideo(const std::string& placement,
                                   std::function<void(bool rewarded)> onFinished) = 0;
    virtual void ShowBanner(BannerPosition position, const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

// The desktop provider: there is no ad network here, so no advert is ever available or shown.
class DesktopAdvertProvider : public IAdvertProvider {
public:
    void Init() override {}
    bool IsRewardedVideoAvailable(const std::string&) override { return false; }
    void ShowRewardedVideo(const std::string&, std::function<void(bool)> onFinished) override {
        if (onFinished) onFinished(false);
    }
    void ShowBanner(BannerPosition, const std::string&) override {}
    void HideBanner() override { ++bannerRemovals_; }
    void OnApplicationPause(bool paused) override { lastPause_ = paused; }

    int bannerRemovals() const { return bannerRemovals_; }
    bool lastPause() const { return lastPause_; }

private:
    int bannerRemovals_ = 0;
    bool lastPause_ = false;
};
