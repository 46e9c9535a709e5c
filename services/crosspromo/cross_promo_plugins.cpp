/*
 * Promotes other games through two plug-in style components, a store button and two test buttons.
 * The plug-in's show methods all end at IsReady, which answers false here, so they report false or
 * log an error. Events coming back from either plug-in are handed on through std::function slots
 * that the game may leave empty. The store button logs an event and opens a link read from a
 * resource, while the test buttons go through Video_Controller and its rate gate.
 */
#include "services/crosspromo/cross_promo_plugins.h"

#include "engine/core/log.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/service_settings.h"
#include "services/crosspromo/video_controller.h"
#include "services/crosspromo/video_show_on_canvas.h"
#include "services/net/link_check.h"

using namespace engine;

PluginAndoidCrossPromo& PluginAndoidCrossPromo::Instance() {
    return World::Current().PersistentComponent<PluginAndoidCrossPromo>(kObjectName);
}

void PluginAndoidCrossPromo::Show() {
    if (!IsReady()) Log::Error("Dont Load video");
}

bool PluginAndoidCrossPromo::ShowRewardForce() {
    if (!IsReady()) return false;
    Show();
    return true;
}

// Interstitials share the reward path, so both kinds give the same answer.
bool PluginAndoidCrossPromo::ShowInterForce() { return ShowRewardForce(); }

// Counts calls until ShowRate() of them were skipped, then runs force. At the rate of 0 used here,
// 0 < 0 is false and every call goes straight to force; a rate of 2 would skip two calls and force
// the third. The count is reset before force runs, so a refused show still uses up its turn.
bool PluginAndoidCrossPromo::ShowRated(bool (PluginAndoidCrossPromo::*force)()) {
    if (currentshowRate < ShowRate()) {
        ++currentshowRate;
        return false;
    }
    currentshowRate = 0;
    return (this->*force)();
}

bool PluginAndoidCrossPromo::ShowRewardShowRate() {
    return ShowRated(&PluginAndoidCrossPromo::ShowRewardForce);
}
bool PluginAndoidCrossPromo::ShowInterShowRate() {
    return ShowRated(&PluginAndoidCrossPromo::ShowInterForce);
}

void PluginAndoidCrossPromo::InvokeCloseCross(const std::string&) {
    // The slot may be unset, and calling an empty std::function throws.
    if (CloseCross) CloseCross();
    // The plug-in would load its next video a second later; there is none to load.
}

void PluginAndoidCrossPromo::InvokeRewardSuccess(const std::string&) {
    if (RewardSuccess) RewardSuccess();
}

QuillopCPWrapperIOS& QuillopCPWrapperIOS::Instance() {
    return World::Current().PersistentComponent<QuillopCPWrapperIOS>(kObjectName);
}

void QuillopCPWrapperIOS::QuillopCPClosedAd(const std::string&) {
    Log::Info("QuillopCP: Ad closed");
    if (OnAdClosed) OnAdClosed();
}

void QuillopCPWrapperIOS::QuillopCPDownloadBtnPressed(const std::string& text) {
    Log::Info("QuillopCP: Download Btn");
    if (OnDownloadBtn) OnDownloadBtn(text);
}

void QuillopCPWrapperIOS::QuillopCPRewardGranted(const std::string&) {
    Log::Info("QuillopCP: Reward granted");
    if (OnRewardGranted) OnRewardGranted();
}

std::string Zun3Promo::StoreLink() {
    auto text = Resources::LoadText(kResource);
    // A resource that can't be loaded gives an empty link, as does a document without the key.
    if (!text) return {};
    return JsonGet(ParseJsonOrDiscarded(*text), "zun3StoreLink", "");
}

void Zun3Promo::ZUN3() {
    // Logged before the link is checked, so a press counts even when no page opens.
    Quillop::Analytics::AnalyticsManager::Log_Event("crosspromo", "result", "zun3", -1);
    OpenAllowedLink(StoreLink(), HostList(ServiceSettings::Get(Video_ShowOnCanvas::kStoreHostsSetting,
                                                               Video_ShowOnCanvas::kStoreHostsEnv, "")));
}

void VideoScene_forTests::Press(int) {
    // With mast false the press goes through the rate gate: at the default ShowRate of 1 the first
    // press is only counted and the second opens the overlay.
    Video_Controller::instance().Show(
        false, [] { Log::Info("!!!!!!!!!!!!!!!!!!!!!!!!!!"); }, nullptr, false);
}

void VideoScene_forTests::PressInterst(int) {
    Video_Controller::instance().Show(true, nullptr, nullptr, false);
}
