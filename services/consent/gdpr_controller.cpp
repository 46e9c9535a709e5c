/*
 * Shows the consent window, stores the answer and decides what follows it. In the start-up scene
 * an answer leads on to the next scene; elsewhere it only hides the window. ShowWindow brings the
 * window back, from the kept handle if it still resolves and otherwise by loading the start-up
 * scene on top.
 */
#include "services/consent/gdpr_controller.h"

#include "core/progress/progress.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"

namespace {

void SetActive(const engine::Handle<engine::GameObject>& h, bool on) {
    if (engine::GameObject* o = h.Get()) o->SetActive(on);
}

// rfind from position 0 can match only at the very start, which makes this a case-sensitive prefix
// test.
bool IsSafeLink(const std::string& url) { return url.rfind("https://", 0) == 0; }

}  // namespace

bool GDPR_Controller::InPreSplash() const { return world().activeSceneName() == kPreSplashScene; }

void GDPR_Controller::OnEnable() {
    if (_yesGdprBtn) _yesGdprBtn->SetOnClick([this] { YesGDPR(); });
    if (_noGdprBtn) _noGdprBtn->SetOnClick([this] { NoGDPR(); });
    if (_showGdprBtn) _showGdprBtn->SetOnClick([this] { ShowWindow(); });
    if (_link) _link->SetOnClick([this] { Link(); });

    // Only the start-up scene may skip the question. Elsewhere the window opens even when an
    // answer is stored, and the backdrop goes off so that the scene behind shows.
    if (NeedCheckRegion && InPreSplash()) {
        StartRoutine(checkRegion());
    } else {
        SetActive(_GdprWindow, true);
        SetActive(cam, false);
    }
    // The reopen button appears only once an answer has been stored.
    SetActive(_showGdprBtnObject, Progress::settings().showGDPRads);
}

void GDPR_Controller::OnDisable() {
    if (_yesGdprBtn) _yesGdprBtn->ClearOnClick();
    if (_noGdprBtn) _noGdprBtn->ClearOnClick();
    if (_showGdprBtn) _showGdprBtn->ClearOnClick();
}

// No region is looked up: a stored answer moves on to the next scene, and without one the window
// opens. The co_await is what makes this function a coroutine.
engine::Routine GDPR_Controller::checkRegion() {
    if (Progress::settings().showGDPRads)
        world().LoadScene(kSplashScene);
    else
        SetActive(_GdprWindow, true);
    co_await engine::WaitFrame();
}

void GDPR_Controller::Answer(const std::string& value) {
    SetActive(_GdprWindow, false);
    auto& settings = Progress::settings();
    settings.GDPRads = value;
    engine::Log::Info("posle Progress.game.GDPRads ====> " + value);
    if (settings.showGDPRads) {
        // The handle is static, so the reopen button of another instance can find the window that
        // this one hid.
        cahs = _GdprWindow;
        SetActive(cahs, false);
    } else {
        settings.showGDPRads = true;
    }
    Progress::Save();
    // Whatever was answered before, an answer in the start-up scene always moves on.
    if (InPreSplash()) world().LoadScene(kSplashScene);
    SetActive(cam, false);
}

void GDPR_Controller::ShowWindow() {
    // A handle whose window is gone gives null, and the scene is then loaded afresh.
    if (engine::GameObject* kept = cahs.Get()) {
        kept->SetActive(true);
        return;
    }
    // A second press before the scene came alive must not load a second copy.
    if (world().IsSceneLoaded(kPreSplashScene) || reopenRequested_ == world().clock().frameCount) return;
    reopenRequested_ = world().clock().frameCount;
    // Additive keeps the menu loaded underneath. As the menu stays the active scene, the age step
    // passes straight on to the consent window.
    world().LoadScene(kPreSplashScene, engine::LoadSceneMode::Additive);
}

void GDPR_Controller::Link() {
    if (!IsSafeLink(URL)) {
        engine::Log::Warning("Privacy link refused (not https): " + URL);
        return;
    }
    engine::Application* app = engine::Application::Current();
    if (!app || app->platform().IsHeadless()) {
        engine::Log::Info("Privacy link not opened without a window: " + URL);
        return;
    }
    app->platform().OpenUrl(URL);
}
