/*
 * Dresses a menu figure by switching sets of objects on and off. Suit and gun changes both end in
 * ShowOnly, after the name has been recorded for the getters. PlayerShopSkiner drives the figure:
 * at Start it finds or adds the figure component, lets it initialise, then applies the saved suit
 * and gun.
 */
#include "menus/shop/menu_bob_figure.h"

#include "core/progress/progress.h"
#include "core/shop/gun_list.h"
#include "engine/object/game_object.h"

void MenuBobFigure::Init() {
    if (initialised_) return;
    initialised_ = true;
    if (activeSuitIndex == 0) activeSuitIndex = Progress::Player().activeSuit;
}

void MenuBobFigure::ShowOnly(std::vector<Set>& sets, const std::string& name, bool highlight) {
    // The sets are written in turn, so an object listed in two of them would keep the state of the
    // later one. A name that matches no set hides them all.
    for (Set& s : sets) {
        const bool on = s.name == name;
        for (auto& o : s.items)
            if (o) o->SetActive(on);
        for (auto& o : s.highlights)
            if (o) o->SetActive(on && highlight);
    }
}

void MenuBobFigure::ChangeSuit(const std::string& name) {
    std::string shown = name;
    bool known = false;
    for (const Set& s : suits) known = known || s.name == name;
    if (!known && !suits.empty()) shown = suits.front().name;
    currentSuit_ = shown;
    ShowOnly(suits, shown, false);
}

void MenuBobFigure::ChangeSuit() {
    if (activeSuitIndex >= 1 && activeSuitIndex <= static_cast<int>(suits.size()))
        ChangeSuit(suits[static_cast<size_t>(activeSuitIndex - 1)].name);
    else
        ChangeSuit(std::string{});
}

void MenuBobFigure::ChangeGun(const std::string& name, bool description) {
    currentGun_ = name;
    highlighted_ = description;
    ShowOnly(guns, name, description);
}

void MenuBobFigure::ChangeProgres(int time, const std::string& animation, const std::string&) {
    if (animation != "GunUpgrades") return;
    // Time 0 gives position -1 and ends at "Hand"; time 3 gives position 2, the third entry of
    // kGuns. A time past the end of the list also shows "Hand".
    const int position = time - 1;
    if (position >= 0 && position < static_cast<int>(gun_list::kGuns.size()))
        ChangeGun(std::string(gun_list::kGuns[static_cast<size_t>(position)]), false);
    else
        ChangeGun("Hand", false);
}

MenuBobFigure& PlayerShopSkiner::SkinerModule() {
    if (!_skinerModule) _skinerModule = &gameObject().GetOrAddComponent<MenuBobFigure>();
    return *_skinerModule;
}

void PlayerShopSkiner::ChangeSkin() { SkinerModule().ChangeSuit(Progress::Player().activeBobSuit); }

void PlayerShopSkiner::ChangeSkin(int progress, const std::string& name) {
    SkinerModule().ChangeProgres(progress, name, {});
}

void PlayerShopSkiner::Start() {
    SkinerModule().Init();
    ChangeSkin();
    // The + 1 cancels the - 1 in ChangeProgres, so a saved gun of -1 selects "Hand".
    ChangeSkin(Progress::Player().activeGun + 1, "GunUpgrades");
}
