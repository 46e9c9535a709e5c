/*
 * Shows the window's state and passes its clicks to the controller, deciding no purchase itself.
 * Init binds the buttons, the setters switch pages and write texts, and Update polls GameEnergy
 * while the panel is open to keep the fuel count, refill bar, first pack and video countdown
 * current. IsPanelOpened gates both Update and the back key, so SetMainPanel must be the way to
 * show or hide the panel.
 */
#include "menus/get_coins_and_fuel_view.h"

#include <cstdio>

#include "core/energy/game_energy.h"
#include "core/localization/localization_manager_drovik.h"
#include "core/progress/progress.h"
#include "core/quit/quit_game.h"
#include "core/shop/price_config.h"
#include "engine/anim/animation_player.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/menu_window_kit.h"

using namespace engine;

namespace {
// An empty handle, or one whose object is gone, is skipped silently, so callers need no checks.
template <class T>
void Show(const Handle<T>& h, bool on) {
    if (T* t = h.Get()) t->gameObject().SetActive(on);
}
void Show(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.Get()) o->SetActive(on);
}
// Gives null both for an index past the end and for an empty slot.
Button* At(const std::vector<Handle<Button>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}
void Write(const std::vector<Handle<Text>>& list, size_t i, const std::string& text) {
    if (i < list.size())
        if (Text* t = list[i].Get()) t->SetText(text);
}
bool Infinite() { return Progress::gameEnergy().isInfinite; }
}  // namespace

// Pads both parts to two digits: 125 gives "02:05", 600 gives "10:00". Hours are not split off, so
// 3600 reads "60:00"; a negative time counts as 0.
std::string GetCoinsAndFuelView::CooldownText(int s) {
    if (s < 0) s = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%d:%s%d", s < 600 ? "0" : "", s / 60, s % 60 <= 9 ? "0" : "", s % 60);
    return buf;
}

void GetCoinsAndFuelView::Init(IGetCoinsAndFuelController* controller) {
    _controller = controller;
    if (auto* a = _animationT.Get()) a->Play("shade_show");
    if (auto* a = _animationS.Get()) a->Play("pane_show");
    auto bind = [this](const Handle<Button>& h, std::function<void()> f) {
        if (Button* b = h.Get()) {
            // Cleared first, so a second Init does not leave two handlers on one button.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener(this, std::move(f));
        }
    };
    // The handlers read _controller at the moment of the press, not the one passed to Init, so a
    // forgotten controller is not called.
    bind(_currencyBtn, [this] {
        if (_controller) _controller->OnCurrenncyClick();
    });
    bind(_fuelBtn, [this] {
        if (_controller) _controller->OnFuelClick();
    });
    bind(_closeBtnFuel, [this] {
        if (_controller) _controller->OnCloseClick();
    });
    bind(_closeBtnCurrency, [this] {
        if (_controller) _controller->OnCloseClick();
    });
    // Index 1 is left out: the video pack has its own button, bound below.
    for (int i : {0, 2, 3, 4})
        if (static_cast<size_t>(i) < _fuelBtns.size())
            bind(_fuelBtns[i], [this, i] {
                if (_controller) _controller->OnGetFuelClick(i);
            });
    bind(_getFuelForAdvert, [this] {
        if (_controller) _controller->OnGetFuelClick(1);
    });
    bind(_closeVideoBtn, [this] {
        if (_controller) _controller->OnCloseVideoBtnClick();
    });
}

void GetCoinsAndFuelView::SetMainPanel(bool enable) {
    IsPanelOpened = enable;
    Show(_mainPanel, enable);
    // Repeated at each opening, since a freshly built window starts with the number shown and the
    // sign hidden.
    if (enable && Infinite()) SetInfinityFuelIcon();
}

namespace {
// The tab of the page shown is orange and the other one grey, so the player sees where they are.
void ShowTabActive(const Handle<Button>& tab, bool active) {
    Button* b = tab.Get();
    if (!b) return;
    auto* image = dynamic_cast<Image*>(b->targetGraphic());
    if (!image) return;
    const std::string sprite = active ? "ui/button_orange" : "ui/button_grey";
    image->SetSprite(sprite);
    // If the library has no pressed picture for this sprite, the button keeps the one it had.
    if (const engine::Sprite* pressed = engine::SpriteLibrary::Find(sprite + "_pressed"))
        b->spriteState.pressed = pressed;
}
}  // namespace

void GetCoinsAndFuelView::SetCurrencyContent(bool enable) {
    Show(_currencyContent, enable);
    ShowTabActive(_currencyBtn, enable);
}

void GetCoinsAndFuelView::SetFuelContent(bool enable) {
    Show(_fuelContent, enable);
    ShowTabActive(_fuelBtn, enable);
}

// Labels on a hidden page keep their old text, so a page has to be shown before its numbers are
// written.
void GetCoinsAndFuelView::SetCurrencyText(int currency) {
    for (auto& h : _currencyText)
        if (Text* t = h.Get(); t && t->gameObject().activeInHierarchy()) t->SetText(std::to_string(currency));
}

void GetCoinsAndFuelView::SetShortOfCoins(bool shown) { Show(_shortOfCoins, shown); }

void GetCoinsAndFuelView::SetFuelText(int fuel) {
    // With unlimited fuel the sign stands in for the number, so there is nothing to write.
    if (Infinite()) return;
    for (auto& h : _fuelText)
        if (Text* t = h.Get(); t && t->gameObject().activeInHierarchy()) t->SetText(std::to_string(fuel));
    Show(lastItemCoinImage, false);
}

void GetCoinsAndFuelView::SetFuelPricesAndValues() {
    if (GameObject* o = _fuelTimerBtn.Get(); o && o->activeSelf()) o->SetActive(false);
    if (Button* b = At(_fuelBtns, 0); b && !b->gameObject().activeSelf()) b->gameObject().SetActive(true);
    const auto& e = PriceConfig::instance().energy;
    const int values[] = {e.fuelPack1, e.fuelPack2, e.fuelPack3, e.fuelPack4};
    const int prices[] = {e.fuelPack1Price, e.fuelPack2Price, e.fuelPack3Price, e.fuelPack4Price};
    for (size_t i = 0; i < 4; ++i) {
        Write(_fuelValues, i, std::to_string(values[i]));
        // Slot 1 has no price label, so that write does nothing.
        Write(_fuelPrices, i, std::to_string(prices[i]));
    }
    if (Infinite()) {
        // A table without the word leaves the price empty.
        Write(_fuelPrices, 4, LocalizationManagerDrovik::instance().GetWord("BOUGHT"));
    }
    Show(lastItemCoinImage, false);
    // This also enables pack 0 while fuel is still refilling; the next Update on the fuel page
    // disables it again.
    for (auto& h : _fuelBtns)
        if (Button* b = h.Get()) b->SetInteractable(!Infinite());
    const std::string benefits[] = {e.fuelPack2Benefit, e.fuelPack3Benefit, e.fuelPack4Benefit};
    // Shifted by one: the first entry belongs to pack 1, and pack 0 gets no benefit text.
    for (size_t i = 0; i < 3; ++i) Write(_fuelBenefits, i + 1, menu_kit::Tr(benefits[i]));
}

void GetCoinsAndFuelView::SetNoVideoPanel(bool enable) { Show(_noVideoPanel, enable); }

void GetCoinsAndFuelView::SetInfinityFuelIcon() {
    for (size_t i = 0; i < _fuelText.size(); ++i) {
        Show(_fuelText[i], false);
        if (i < _infinityFuelIcons.size()) Show(_infinityFuelIcons[i], true);
    }
    // The last button is the unlimited pack, which can't be taken twice.
    if (!_fuelBtns.empty())
        if (Button* b = _fuelBtns.back().Get()) b->SetInteractable(false);
}

bool GetCoinsAndFuelView::FuelPageShown() const {
    GameObject* f = _fuelContent.Get();
    // Checks the whole hierarchy, so a page left on inside a hidden panel does not count as shown.
    return f && f->activeInHierarchy();
}

void GetCoinsAndFuelView::UpdateFuelAdvertTimer() {
    if (!FuelPageShown()) return;
    auto& s = Progress::settings();
    // Up to a count of 2 the watch button is left as it is. From 3 on the cooldown applies, and
    // the count returns to 0 once a video is allowed again.
    if (s.FOR_VIDEO <= 2) return;
    if (GameEnergy::CanShowAdvertForFuel()) {
        Show(_getFuelForAdvert, true);
        Show(_getFuelForAdvertBlocked, false);
        s.FOR_VIDEO = 0;
        return;
    }
    if (Text* t = _timeForAdvert.Get()) t->SetText(CooldownText(GameEnergy::SecondsToNextAdvertForFuel()));
    Show(_getFuelForAdvert, false);
    Show(_getFuelForAdvertBlocked, true);
}

void GetCoinsAndFuelView::Update() {
    if (!IsPanelOpened) return;
    SetFuelText(GameEnergy::GetEnergy());
    if (FuelPageShown()) {
        if (Image* fill = _energyFill.Get()) {
            if (!GameEnergy::isEnergyFull()) {
                float restore = GameEnergy::GetRestoreTime();
                // With 30 of 120 passed the bar stands at 0.25. A restore time of 0 counts as
                // full, which avoids dividing by zero, and the next line keeps the result within 0
                // and 1.
                float f = restore > 0 ? static_cast<float>(GameEnergy::GetTotalTime() / restore) : 1.f;
                fill->fillAmount = f < 0 ? 0 : (f > 1 ? 1 : f);
            } else if (fill->fillAmount < 1) {
                fill->fillAmount = 1;
            }
        }
        if (!Infinite()) {
            Button* first = At(_fuelBtns, 0);
            if (!GameEnergy::isEnergyFull()) {
                // The first pack can't be bought while fuel is refilling: its coin is hidden and
                // the timer text runs.
                if (first) first->SetInteractable(false);
                Show(firstItemCoinImage, false);
                if (Text* t = _fuelTimerText.Get()) t->SetText(GameEnergy::NextFuelTimer());
            } else if (first && !first->interactable()) {
                // Fuel has just become full. The disabled first button marks that moment, and
                // enabling it keeps this branch from running every frame.
                SetFuelPricesAndValues();
                SetFuelText(GameEnergy::GetEnergy());
                Show(firstItemCoinImage, true);
                first->SetInteractable(true);
            }
        }
        UpdateFuelAdvertTimer();
    }
    // Outside the page check, so the video button is kept up to date on the coin page too.
    if (Button* video = _getFuelForAdvert.Get()) {
        video->SetInteractable(!Infinite());
        if (Graphic* g = video->targetGraphic()) {
            // Only the alpha changes; the copied colour keeps its tint.
            Color c = g->color;
            c.a = Infinite() ? 0.5f : 1.f;
            g->color = c;
        }
    }
}

bool GetCoinsAndFuelView::TakesBackKey() {
    if (IsPanelOpened) return true;
    World* w = World::CurrentOrNull();
    // The press that closed the window still counts as taken for the rest of that frame, though
    // the panel is no longer open.
    return w && backKeyCloseFrame_ == static_cast<int64_t>(w->clock().frameCount);
}

void GetCoinsAndFuelView::Closewindow() {
    if (!IsPanelOpened || !_controller) return;
    // Noted before the call, which clears IsPanelOpened and may have the window destroyed.
    backKeyCloseFrame_ = static_cast<int64_t>(world().clock().frameCount);
    _controller->OnCloseClick();
}

void GetCoinsAndFuelView::OnEnable() {
    SubscribeWhileEnabled(QuitGame::OnQuitAction, [this] { Closewindow(); });
}

void GetCoinsAndFuelView::OnDisable() {}

void GetCoinsAndFuelView::OnDestroy() {
    // The window is destroyed with its panel shown: it is no longer open.
    if (GameObject* p = _mainPanel.Get(); p && p->activeSelf()) IsPanelOpened = false;
}
