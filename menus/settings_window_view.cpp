/*
 * Shows the settings window and passes taps on pages and switches to the model, which answers
 * through this class; links, consent and the cheat button are handled here. OpenRoot activates the
 * root and plays the show animations, and Close shuts the root once the hide has played. OnEnable
 * subscribes to the events, hands the model this view and the language buttons and binds the
 * listeners that OnDisable removes. While the credits are up, Update scrolls them and asks the
 * model to close them at the end.
 */
#include "menus/settings_window_view.h"

#include "core/energy/game_energy.h"
#include "core/localization/localization_manager_drovik.h"
#include "core/progress/progress.h"
#include "core/quit/quit_game.h"
#include "engine/anim/animation_player.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "menus/get_coins_and_fuel_view.h"
#include "menus/interface_controllers_view.h"
#include "menus/menu_window_kit.h"
#include "menus/settings_language_container.h"
#include "services/consent/gdpr_controller.h"

using namespace engine;

namespace {
// These helpers pass over an empty handle, so a window built without some of its objects still
// works.
void SetActive(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.Get()) o->SetActive(on);
}
void SetActive(const Handle<Button>& h, bool on) {
    if (Button* b = h.Get()) b->gameObject().SetActive(on);
}
// An empty handle counts as hidden.
bool Shown(const Handle<GameObject>& h) { return h.Get() && h->activeSelf(); }

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // An empty search text is found at every position, so the loop would never end. Localisaons
    // can pass one when a credits line has no word set.
    if (what.empty()) return;
    // The search goes on behind the inserted text. Replacing "A" with "AA" therefore turns "A"
    // into "AA" and stops, instead of finding its own result again.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
}  // namespace

void SettingsWindowView::OpenRoot(std::function<void()> closeCallback) {
    closer_.Cancel();  // opened again during its hide: the old close must not run later
    // Close calls this but doesn't clear it, so each opening has to replace it, if only with an
    // empty one.
    _closeCallback = std::move(closeCallback);
    Game::OnStateChange(Game::gameState::Settings);
    SetActive(settings, true);
    if (auto* a = _animationShadow.Get()) a->Play("shade_show");
    if (auto* a = _animationPanel.Get()) a->Play("pane_show");
}

void SettingsWindowView::Close() {
    if (closer_.pending()) return;  // the close already runs: a second back key or tap adds nothing
    if (auto* a = _animationShadow.Get()) a->Play("shade_hide");
    // The game state returns to Map and the root goes off only when the pane's hide has ended;
    // shutting the root now would cut the animation off.
    closer_.Close(_animationPanel.Get(), "pane_hide", [this] {
        Game::OnStateChange(Game::gameState::Map);
        SetActive(settings, false);
    });
    // Called as soon as the hide is started, not from the function that ends it, so the callback
    // must not count on the root being off.
    if (_closeCallback) _closeCallback();
}

bool SettingsWindowView::OpenLink(const std::string& url) {
    // rfind with position 0 tests only the start of the text, and it minds the case: "https:"
    // passes, while "http:" and "HTTPS:" are refused.
    bool safe = url.rfind("https:", 0) == 0 || url.rfind("mailto:", 0) == 0;
    if (!safe) {
        Log::Warning("Link refused (only https: and mailto: open): " + url);
        return false;
    }
    Application* app = Application::Current();
    if (!app || app->platform().IsHeadless()) {
        Log::Info("Link not opened without a window: " + url);
        return false;
    }
    app->platform().OpenUrl(url);
    return true;
}

void SettingsWindowView::privacy() {
    // The page's path is appended as it is, so the linkHost word has to end in a slash. The same
    // goes for Terms.
    OpenLink(menu_kit::Word("settings", "linkHost", "https://quillop.games/") + "privacy-policy");
}

void SettingsWindowView::Terms() {
    OpenLink(menu_kit::Word("settings", "linkHost", "https://quillop.games/") + "terms-of-service/");
}

bool SettingsWindowView::IsLanguagesPanelOpened() const { return Shown(_panelLanguages); }

void SettingsWindowView::SetMusicButton(bool on) {
    SetActive(_musicIcoOn, on);
    SetActive(_musicIcoOff, !on);
}

void SettingsWindowView::SetSoundButton(bool on) {
    SetActive(_soundIcoOn, on);
    SetActive(_soundIcoOff, !on);
}

void SettingsWindowView::ShowSettings(bool show) { SetActive(_panelSettings, show); }
void SettingsWindowView::ShowLanguages(bool show) { SetActive(_panelLanguages, show); }

void SettingsWindowView::ShowCredits(bool show) {
    SetActive(_panelCredits, show);
    // The field and the scroller both go back to 1, the top, so the next showing starts from the
    // beginning.
    _creditsScrollValue = 1;
    if (auto* s = _creditsScrollBar.Get()) s->SetVerticalNormalizedPosition(1);
    if (show) {
        curruntWindow = window::credits;
        // The close button gets its listener a frame later, so it can't answer in the frame that
        // opens the page. Hiding the page removes the listener again, which is why OnEnable
        // doesn't bind this button.
        StartRoutine(BindCreditsCloseNextFrame());
    } else if (Button* b = _buttonCloseCredits.Get()) {
        b->onClick.RemoveAllListeners();
    }
}

Routine SettingsWindowView::BindCreditsCloseNextFrame() {
    co_await WaitFrame();
    if (Button* b = _buttonCloseCredits.Get())
        b->onClick.AddListener(this, [this] {
            if (auto* m = model()) m->OnButtonCloseCreditsClick();
        });
}

void SettingsWindowView::ShowResetProgress(bool show) {
    SetActive(_panelResetProgress, show);
    SetActive(_buttonResetProgress, !show);
}

// A code that isn't in the list leaves the old flag and name standing.
void SettingsWindowView::SetupLanguageFlagOnButton(const std::string& code) {
    for (const auto& l : _languageFlages) {
        if (l.name != code) continue;
        if (GameObject* f = _languageOnButtonFlag.Get()) {
            if (auto* img = f->GetComponent<Image>()) img->SetSprite(l.flag);
        } else {
            Log::Warning("Settings: no flag object for the language button (" + l.name + ")");
        }
        if (Text* t = _languageOnButtonText.Get()) t->SetText(l.text);
    }
}

void SettingsWindowView::Login(bool success) {
    // Either mark blocks the gift: isOpenBox in the player's progress, or flag here.
    if (success && !Progress::game().isOpenBox && !flag) {
        // The first-login gift; the game has no social login, so nothing calls this.
        GameEnergy::AddFuel(3);
        Progress::game().isOpenBox = true;
        GameEnergy::Reset();
        flag = true;
        InterfaceControllersView::OnCurrencyChangedAct.Raise();
        InterfaceControllersView::OnFuelChangedAct.Raise();
    }
    SetFacebookButton(!success);
}

void SettingsWindowView::SetFacebookButton(bool connect) {
    SetActive(_buttonFacebookConnect, connect);
    SetActive(_buttonFacebookDisconnect, !connect);
}

void SettingsWindowView::OnCheatClick() {
    // Only the tap that brings the count to exactly kCheatTaps goes on; those before and after it
    // return.
    if (++countCheat != kCheatTaps) return;
    OpenDebugPanelAct.Raise();
    Close();
}

// The first tap loads the consent scene on top of this one, and FindConsentWindow then keeps its
// window in cahs. Later taps find it there and only switch it on.
void SettingsWindowView::OnConsentClick() {
    // No consent-form service on this platform: the game's own consent window.
    if (GameObject* kept = GDPR_Controller::cahs.Get()) {
        kept->SetActive(true);
        return;
    }
    // A second tap before the consent scene came alive must not load a second copy.
    if (consentLoading_ || world().IsSceneLoaded(GDPR_Controller::kPreSplashScene)) return;
    consentLoading_ = true;
    world().LoadScene(GDPR_Controller::kPreSplashScene, LoadSceneMode::Additive);
    StartRoutine(FindConsentWindow());
}

Routine SettingsWindowView::FindConsentWindow() {
    co_await WaitSeconds(0.5);
    // Cleared whether or not a controller turns up; from here on the IsSceneLoaded test is what
    // stops a second load.
    consentLoading_ = false;
    if (auto* c = world().FindObjectOfType<GDPR_Controller>(true)) GDPR_Controller::cahs = c->_GdprWindow;
}

Routine SettingsWindowView::ShowConsentButton() {
    co_await WaitFrame();
    SetActive(btnGDPR, true);
}

void SettingsWindowView::Closewindow() {
    if (!Shown(settings)) return;  // the window is shut: the back key belongs to the screen under it
    if (GetCoinsAndFuelView::TakesBackKey()) return;
    // From the credits or the languages, one press leads to the main page and the next one closes
    // the window.
    switch (curruntWindow) {
        case window::settings: Close(); break;
        case window::credits:
            ShowCredits(false);
            ShowSettings(true);
            curruntWindow = window::settings;
            break;
        case window::language:
            ShowLanguages(false);
            ShowSettings(true);
            curruntWindow = window::settings;
            break;
    }
}

void SettingsWindowView::Localisaons() {
    if (!_txtCredits.Get()) return;
    auto word = [](const std::string& key) { return LocalizationManagerDrovik::instance().GetWord(key); };
    // Works on a fresh copy each time. Once translated, the text no longer holds the English
    // headings, so a second language change would find nothing to replace.
    std::string text = startText;
    const std::string rights = menu_kit::Word("settings", "rightsLine", "ALL RIGHTS RESERVED");
    // The English line serves both as the text to find and as the key of its translation.
    ReplaceAll(text, rights, word(rights));
    for (const char* line : {"developerLine", "publisherLine"}) {
        std::string heading = menu_kit::Word("settings", line, "");
        ReplaceAll(text, heading, word(heading));
    }
    // Each pair is the translation key and the heading as the credits spell it, because the two
    // can differ: the key "ART" belongs to the heading "ART!". Searching for plain "ART" would
    // also hit the middle of a word such as "PARTNER".
    static const std::pair<const char*, const char*> headings[] = {{"PRODUCERS", "PRODUCERS"},
                                                                   {"CO-PRODUCER", "COPRODUCER"},
                                                                   {"PROGRAMMING", "PROGRAMMING"},
                                                                   {"ART", "ART!"},
                                                                   {"LEVEL DESIGN", "LEVEL DESIGN"},
                                                                   {"MUSIC & SOUND", "MUSIC & SOUNDS"},
                                                                   {"TESTERS", "TESTERS"}};
    for (const auto& [key, heading] : headings) ReplaceAll(text, heading, word(key));
    _txtCredits->SetText(text);
}

void SettingsWindowView::OnEnable() {
    consentLoading_ = false;  // a wait cut short by a disable must not block later taps
    // Subscribed before the model's Init, which raises this event through SearchForMyLanguage.
    SubscribeWhileEnabled(MenuLink::languageChanged, [this] { Localisaons(); });
    // A window opened before the start-up wrote the version shows no stray "v.".
    const std::string& version = Progress::settings().version;
    if (Text* t = _txtVersion.Get()) t->SetText(version.empty() ? "" : "<b>v" + version + "</b>");
    // The consent button starts hidden and comes back a frame later, only for a player whose
    // stored age reaches kConsentAge.
    SetActive(btnGDPR, false);
    if (Progress::settings().yourAge >= kConsentAge) StartRoutine(ShowConsentButton());
    if (auto* m = model()) {
        std::vector<SettingsLanguageContainer*> containers;
        for (auto& h : _languageContainers)
            if (auto* c = h.Get()) containers.push_back(c);
        // Has to keep the order of the list, as the model matches buttons to codes by position.
        m->Init(this, containers);
    }
    SetActive(_buttonFacebookConnect, false);
    SetActive(_buttonFacebookDisconnect, false);
    SetMusicButton(Progress::settings().isMusic);
    SetSoundButton(Progress::settings().isSound);
    auto bind = [this](const Handle<Button>& h, std::function<void()> f) {
        if (Button* b = h.Get()) {
            // Old listeners go first, so enabling the window again doesn't stack them. With two on
            // the music button, one tap would flip the setting twice and change nothing.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener(this, std::move(f));
        }
    };
    // Turns a model method into a listener. The model is looked up at the tap rather than
    // captured, so a tap after it is gone does nothing.
    auto forward = [this](void (ISettingsWindowModel::*f)()) {
        return [this, f] {
            if (auto* m = model()) (m->*f)();
        };
    };
    bind(_buttonCredits, forward(&ISettingsWindowModel::OnButtonCreditsClick));
    bind(_buttonResetProgress, forward(&ISettingsWindowModel::OnButtonResetProgressClick));
    bind(_buttonChooseLanguages, forward(&ISettingsWindowModel::OnButtonChooseLanguagesClick));
    bind(_buttonFacebookConnect, forward(&ISettingsWindowModel::OnButtonFacebookConnectClick));
    bind(_buttonFacebookDisconnect, forward(&ISettingsWindowModel::OnButtonFacebookDisconnectClick));
    bind(_buttonClose, forward(&ISettingsWindowModel::OnButtonCloseClick));
    bind(_buttonCloseLanguages, forward(&ISettingsWindowModel::OnButtonCloseLanguagesClick));
    bind(_buttonConfirmResetProgress, forward(&ISettingsWindowModel::OnButtonConfirmResetProgressClick));
    bind(_buttonDeclineResetProgress, forward(&ISettingsWindowModel::OnButtonDeclineResetProgressClick));
    bind(_buttonMusic, forward(&ISettingsWindowModel::OnButtonMusicClick));
    bind(_buttonSound, forward(&ISettingsWindowModel::OnButtonSoundClick));
    bind(CheatButton, [this] { OnCheatClick(); });
    bind(btnGDPR, [this] { OnConsentClick(); });
    bind(_buttonPrivacy, [this] { privacy(); });
    bind(_buttonTerms, [this] { Terms(); });
    SubscribeWhileEnabled(QuitGame::OnQuitAction, [this] { Closewindow(); });
    // Needed for a window without a model, where no Init raises the language event.
    Localisaons();
}

// The listeners capture this view, so they mustn't outlast its time enabled. A button bound
// anywhere in this class belongs in this list, including the credits' close button that
// ShowCredits binds.
void SettingsWindowView::UnbindAll() {
    for (const auto* h :
         {&_buttonCredits, &_buttonResetProgress, &_buttonChooseLanguages, &_buttonFacebookConnect,
          &_buttonFacebookDisconnect, &_buttonClose, &_buttonCloseCredits, &_buttonCloseLanguages,
          &_buttonConfirmResetProgress, &_buttonDeclineResetProgress, &_buttonMusic, &_buttonSound,
          &CheatButton, &btnGDPR, &_buttonPrivacy, &_buttonTerms})
        if (Button* b = h->Get()) b->onClick.RemoveAllListeners();
}

void SettingsWindowView::OnDisable() { UnbindAll(); }

void SettingsWindowView::Update() {
    if (!Shown(_panelCredits)) return;
    // The field leads and the scroller follows, so a drag by the player is overwritten at the next
    // Update. Near the end, 0.0003 less a step of 0.0007 gives -0.0004: the scroller is held at 0
    // and the page closes in the same frame.
    _creditsScrollValue -= _creditsScrollSpeed * world().clock().deltaTime;
    if (ScrollRect* s = _creditsScrollBar.Get())
        s->SetVerticalNormalizedPosition(_creditsScrollValue < 0 ? 0 : _creditsScrollValue);
    // Closing goes through the model to ShowCredits(false), which hides the panel and puts the
    // field back to 1, so this fires once per showing.
    if (_creditsScrollValue <= 0)
        if (auto* m = model()) m->OnButtonCloseCreditsClick();
}
