/*
 * Runs the rate window and builds the links it opens. Show loads the scene if needed and has Init
 * reset and bind the window a frame later; Update then turns held touches into lit stars and the
 * back key into a close. The rate and close buttons first run the caller's action and then end in
 * Close, which hides the window and drops the actions and listeners. The open flag and the two
 * actions are static, shared by the whole program.
 */
#include "menus/rate_us_window.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/game/game.h"
#include "engine/anim/animation_player.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "menus/menu_window_kit.h"
#include "services/analytics/analytics_manager.h"

using namespace engine;

// Never fails: without the resource, or when it is not a JSON object, the built-in links are
// returned. A field absent from the record falls back to its built-in value too.
RateUsLinks RateUsLinks::Load() {
    RateUsLinks links;
    auto text = Resources::TryLoadText("menus/RateUsLinks");
    if (!text) return links;
    auto doc = engine::ParseJsonOrDiscarded(*text);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warning("RateUsLinks: not a link record; the default store link is used");
        return links;
    }
    links.url_android = engine::JsonGet(doc, "url_android", links.url_android);
    links.url_ios = engine::JsonGet(doc, "url_ios", links.url_ios);
    return links;
}

std::string SendMail::MyEscapeURL(const std::string& text) {
    std::string out;
    // Works byte by byte. The unsigned type keeps isalnum within its allowed range and makes bytes
    // above 127 print as two hex digits, so a UTF-8 "é" becomes "%C3%A9" and a space "%20".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the closing zero.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

std::string SendMail::EmailLink(const std::string& subject, const std::string& deviceModel,
                                const std::string& os) {
    const std::string body =
        "Please Enter your message here\n\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: " +
        deviceModel + "\n\nOS: " + os + "\n\n________";
    // Subject and body are escaped separately, so an "&" or a line break in them cannot end the
    // field early; the separators of the link itself stay bare.
    return std::string("mailto:") + kSupport + "?subject=" + MyEscapeURL(subject) +
           "&body=" + MyEscapeURL(body);
}

// The second argument is ignored: the body always comes from the fixed form in EmailLink.
void SendMail::EmailUs(const std::string& subject, const std::string&) {
    Application* app = Application::Current();
    const std::string link = EmailLink(subject, "Desktop PC", "Linux");
    if (!app || app->platform().IsHeadless()) {
        Log::Info("Feedback mail not opened without a window");
        return;
    }
    app->platform().OpenUrl(link);
}

std::string RateUsWindow::StoreLink() {
    std::string url = RateUsLinks::Load().url_android;
    // Only the lower-case spelling matches, so "com.quillop.drovik2" becomes "com.quillop.Drovik2"
    // while the built-in link passes unchanged. The search resumes six characters on, just past
    // the replaced word.
    for (size_t p = url.find("drovik"); p != std::string::npos; p = url.find("drovik", p + 6))
        url.replace(p, 6, "Drovik");
    return url;
}

void RateUsWindow::Show(std::function<void()> onYes, std::function<void()> onNo) {
    World& world = World::Current();
    // Close leaves the scene loaded, so a later Show finds the root and does not load a second
    // copy.
    if (!world.Find(kRoot) && world.HasScene(kScene)) world.LoadScene(kScene, LoadSceneMode::Additive);
    // Set at once, since Init runs only after the next frame and other menus must already see the
    // window as open.
    IsOpened = true;
    Game* game = Game::instance();
    if (!game) return;
    auto find = [onYes = std::move(onYes), onNo = std::move(onNo)]() mutable -> Routine {
        co_await WaitFrame();
        RateUsWindow* w = World::Current().FindObjectOfType<RateUsWindow>(true);
        if (!w) {
            Log::Error("The rate window is not in its scene");
            IsOpened = false;
            co_return;
        }
        w->Init();
        onYesAction = onYes;
        onNoAction = onNo;
    };
    game->StartRoutine(find());
}

// Brings the window back to its first state however it was left, so it can be opened again and
// again. Listeners are removed before they are added, so a click never runs twice.
void RateUsWindow::Init() {
    _isRateActive = false;
    if (GameObject* o = fluffyRate.Get()) o->SetActive(true);
    if (GameObject* o = fluffyRestore.Get()) o->SetActive(false);
    if (Button* b = _buttonClose.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(this, [this] { OnButtonCloseClick(); });
    }
    if (Button* b = _buttonRate.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(this, [this] { OnButtonRateClick(); });
        // Hidden until a star is touched; the grey button shown below stands in for it.
        b->gameObject().SetActive(false);
    }
    if (Button* b = _buttonFeedback.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(this, [this] { OnButtonFeedbackClick(); });
    }
    if (GameObject* o = _root.Get()) o->SetActive(true);
    if (GameObject* o = _rootRate.Get()) o->SetActive(true);
    if (GameObject* o = _objectButtonRateInactive.Get()) o->SetActive(true);
    for (auto& s : stars)
        if (Toggle* t = s.Get()) t->SetIsOn(false);
    if (GameObject* o = shade.Get()) o->SetActive(true);
    if (AnimationPlayer* a = _animationShadow.Get()) a->Play("shade_show");
    if (AnimationPlayer* a = _animationPanel.Get()) a->Play("pane_show");
    IsOpened = true;
}

void RateUsWindow::Close() {
    IsOpened = false;
    if (GameObject* o = _root.Get()) o->SetActive(false);
    if (GameObject* o = _rootRate.Get()) o->SetActive(false);
    // Cleared so that a later opening without actions of its own does not run the ones from this
    // time.
    onYesAction = nullptr;
    onNoAction = nullptr;
    for (auto* b : {&_buttonClose, &_buttonRate, &_buttonFeedback})
        if (Button* button = b->Get()) button->onClick.RemoveAllListeners();
}

void RateUsWindow::Update() {
    const Input* input = world().GetSystem<Input>();
    if (!input) return;
    // The component's object outlives Close, so the flag is needed to keep the back key from
    // closing a window that is already closed.
    if (input->GetBackKeyDown() && IsOpened) {
        OnButtonCloseClick();
        return;
    }
    // Polled while the button is held, not just on the press, so sliding across the stars changes
    // the rating.
    if (input->GetMouseButton()) TouchAt(input->mousePosition().x, input->mousePosition().y);
}

void RateUsWindow::TouchAt(float x, float y) {
    RectTransform* area = starArea.Get();
    if (!area || stars.empty()) return;
    const Rect r = area->ScreenRect();
    // Strictly inside the markers: a touch on a marker's line lights nothing.
    if (!(x > r.x && x < r.xMax() && y > r.y && y < r.yMax())) return;
    // Happens once per opening: after the first touch the green button stays until Init resets the
    // flag.
    if (!_isRateActive) {
        _isRateActive = true;
        if (Button* b = _buttonRate.Get()) b->gameObject().SetActive(true);
        if (GameObject* o = _objectButtonRateInactive.Get()) o->SetActive(false);
    }
    // Each star owns a fifth of the width. With an area 800 wide, a touch 440 from its left edge
    // gives 0.55 / 0.2 = 2.75, so index 2 and three stars lit. The limit of 4 covers rounding up
    // to 5 close to the right edge.
    const int index = std::min(4, static_cast<int>((x - r.x) / r.width / 0.2f));
    for (size_t i = 0; i < stars.size(); ++i)
        if (Toggle* t = stars[i].Get()) t->SetIsOn(static_cast<int>(i) <= index);
}

int RateUsWindow::StarsOn() const {
    int n = 0;
    for (const auto& s : stars)
        if (const Toggle* t = s.Get(); t && t->isOn()) ++n;
    return n;
}

void RateUsWindow::OnButtonRateClick() {
    // The action must run before Close, which clears it, and the stars are counted while the
    // window is still open.
    if (onYesAction) onYesAction();
    Quillop::Analytics::AnalyticsManager::Log_Event("rate", "rate", std::to_string(StarsOn()), -1);
    Application* app = Application::Current();
    if (app && !app->platform().IsHeadless()) app->platform().OpenUrl(StoreLink());
    Close();
}

void RateUsWindow::OnButtonCloseClick() {
    if (onNoAction) onNoAction();
    Close();
}

void RateUsWindow::OnButtonFeedbackClick() { SendMail::EmailUs(kFeedbackSubject, ""); }
