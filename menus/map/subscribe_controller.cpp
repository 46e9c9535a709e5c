/*
 * Pays a one-time coin prize for each of three links and keeps the panel's ticks in step with it.
 * The paid flags in the settings are the shared state: OnEnable draws ticks and prizes from them,
 * and OnLinkClick sets a flag together with the coins and saves. A click goes on to the link
 * whether or not it paid, and After updates the picture a little later.
 */
#include "menus/map/subscribe_controller.h"

#include "core/audio/audio.h"
#include "core/progress/progress.h"
#include "engine/anim/animation_player.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/interface_controllers_view.h"
#include "menus/menu_window_kit.h"
#include "services/analytics/analytics_manager.h"

using namespace engine;

namespace {
// Link's value is the index, so the order has to follow the enum.
const char* const kAnalytics[] = {"youtube", "facebook", "instagram"};

// Returns the stored flag itself, so OnLinkClick can set it through the reference.
bool& Paid(SubscribeController::Link link) {
    auto& s = Progress::settings();
    return link == SubscribeController::Link::YouTube    ? s.SubsYouTube
           : link == SubscribeController::Link::FaceBook ? s.SubsFaceBook
                                                         : s.SubsInstagram;
}
}  // namespace

void SubscribeController::OnEnable() {
    // The texts are filled from the same fields that OnLinkClick pays from, so the shown and the
    // paid amount agree.
    const std::pair<Handle<Text>*, int> prizes[] = {{&_textPrizeYouTube, PrizeYouTube},
                                                    {&_textPrizeFaceBook, PrizeFaceBook},
                                                    {&_textPrizeInstagram, PrizeInstagram}};
    for (const auto& [t, v] : prizes)
        if (Text* text = t->Get()) text->SetText(std::to_string(v));
    const Handle<GameObject>* ticks[] = {&_checkYouTube, &_checkFaceBook, &_checkInstagram};
    const Handle<Text>* texts[] = {&_textPrizeYouTube, &_textPrizeFaceBook, &_textPrizeInstagram};
    // The index is cast to Link, so both arrays must keep the enum's order. Tick and amount are
    // opposites: a paid link shows the first and hides the second.
    for (int i = 0; i < 3; ++i) {
        const bool paid = Paid(static_cast<Link>(i));
        if (GameObject* o = ticks[i]->Get()) o->SetActive(paid);
        if (Text* t = texts[i]->Get()) t->gameObject().SetActive(!paid);
    }
    if (Button* b = _btnShow.Get()) b->onClick.AddListener(this, [this] { Open(); });
    if (Button* b = _btnClose.Get()) b->onClick.AddListener(this, [this] { Close(); });
    if (Button* b = _btnYouTube.Get()) b->onClick.AddListener(this, [this] { OnLinkClick(Link::YouTube); });
    if (Button* b = _btnFaceBook.Get()) b->onClick.AddListener(this, [this] { OnLinkClick(Link::FaceBook); });
    if (Button* b = _btnInstagram.Get())
        b->onClick.AddListener(this, [this] { OnLinkClick(Link::Instagram); });
}

void SubscribeController::OnDisable() {
    for (auto* b : {&_btnShow, &_btnClose, &_btnYouTube, &_btnFaceBook, &_btnInstagram})
        if (Button* button = b->Get()) button->onClick.RemoveAllListeners();
}

void SubscribeController::Open() {
    Audio::PlayAction(Audio::Action::OnClick);
    if (GameObject* o = _gameObj.Get()) o->SetActive(true);
    open_ = true;
    if (AnimationPlayer* a = _anim.Get()) a->Play("follow_show");
}

void SubscribeController::Close() {
    Audio::PlayAction(Audio::Action::OnClick);
    // The flag falls at once, while the panel stays active until follow_hide ends. If the clip is
    // missing PlayThen runs the callback straight away, and without a player the last branch hides
    // the panel.
    open_ = false;
    // The callback holds the panel's handle and not this, so it doesn't need the controller to be
    // there when the clip ends.
    Handle<GameObject> panel = _gameObj;
    if (AnimationPlayer* a = _anim.Get())
        menu_kit::PlayThen(*a, "follow_hide", [panel] {
            if (GameObject* o = panel.Get()) o->SetActive(false);
        });
    else if (GameObject* o = panel.Get())
        o->SetActive(false);
}

void SubscribeController::OnLinkClick(Link link) {
    bool& paid = Paid(link);
    // Taken before the flag changes: paid refers to the stored flag and would already read true
    // when After is started.
    const bool paying = !paid;
    if (paying) {
        const int prize = link == Link::YouTube    ? PrizeYouTube
                          : link == Link::FaceBook ? PrizeFaceBook
                                                   : PrizeInstagram;
        // Coins and flag change before the one save, so they are stored together. With 500 coins
        // and a prize of 300 the first click gives 800, and a second leaves it at 800.
        Progress::game().currency += prize;
        paid = true;
        InterfaceControllersView::OnCurrencyChangedAct.Raise();
        Progress::Save();
    }
    Audio::PlayAction(Audio::Action::OnClick);
    Quillop::Analytics::AnalyticsManager::Log_Event("subscribed", "subscribed",
                                                    kAnalytics[static_cast<int>(link)], -1);
    const std::string& url = link == Link::YouTube    ? UrlYouTube
                             : link == Link::FaceBook ? UrlFaceBook
                                                      : UrlInstagram;
    Application* app = Application::Current();
    // The prize doesn't depend on this step: it is paid even when the address is just logged.
    if (app && !app->platform().IsHeadless())
        app->platform().OpenUrl(url);
    else
        Log::Info("Link not opened without a window: " + url);
    StartRoutine(After(1.5, link, paying));
}

Routine SubscribeController::After(double seconds, Link link, bool paid) {
    // Real time, so the pause doesn't hang on the game's clock.
    co_await WaitRealSeconds(seconds);
    // Here paid means that this very click paid, so opening a link again plays no coin sound. The
    // tick and text below are set either way, which changes nothing for a link already ticked.
    if (paid) Audio::PlayAction(Audio::Action::OnFortuneCoins);
    const Handle<GameObject>& tick = link == Link::YouTube    ? _checkYouTube
                                     : link == Link::FaceBook ? _checkFaceBook
                                                              : _checkInstagram;
    if (GameObject* o = tick.Get()) o->SetActive(true);
    const Handle<Text>& text = link == Link::YouTube    ? _textPrizeYouTube
                               : link == Link::FaceBook ? _textPrizeFaceBook
                                                        : _textPrizeInstagram;
    if (Text* t = text.Get()) t->gameObject().SetActive(false);
}
