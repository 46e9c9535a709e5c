/*
 * Runs the hub's screen: routes button presses to the model, keeps the coin, key and fuel counters
 * current, and plays panel and button clips as the player changes location. OnEnable connects
 * listeners and subscriptions and OnDisable drops them, so the two have to stay paired. Leaving a
 * location goes through OnSwipeStarted, which hides its panels; arriving goes through
 * OnSwipeEnded, which shows the new ones, raises the market notifications and stores the index in
 * prevScene. Tabs and descriptions of the pages are reached only through the hooks registered with
 * SetPageHooks.
 */
#include "menus/interface_controllers_view.h"

#include <string>

#include "core/audio/audio.h"
#include "core/game/entrance.h"
#include "core/progress/progress.h"
#include "core/shop/shop_manager.h"
#include "engine/anim/animation_player.h"
#include "engine/app/trace.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/hub/hub_pages.h"
#include "menus/hub/interface_controllers_model.h"
#include "menus/hub/interface_pointer_scroll.h"
#include "menus/hub/interfaces_scroller.h"
#include "menus/hub/market_notificator.h"
#include "menus/hub/tutorial_market.h"
#include "menus/mail_box_view.h"
#include "menus/menu_window_kit.h"

using namespace engine;
using Badge = MarketNotificator::MarketNotificationButtonTypes;

namespace {

// These helpers skip a handle that yields null, so a widget that is unassigned or gone costs its
// own effect and nothing else.
void SetActive(const Handle<GameObject>& o, bool active) {
    if (GameObject* g = o.Get()) g->SetActive(active);
}

// Switches the button's whole game object, so the button vanishes; greying it out is a separate
// matter of its interactable flag, as in SetupRaceButton.
void SetActive(const Handle<Button>& b, bool active) {
    if (Button* g = b.Get()) g->gameObject().SetActive(active);
}

void Bind(const Handle<Button>& b, const Component* owner, std::function<void()> fn) {
    if (Button* button = b.Get()) button->onClick.AddListener(owner, std::move(fn));
}

// Drops every listener on the button, including ones added by other owners, not just those made
// through Bind.
void Unbind(const Handle<Button>& b) {
    if (Button* button = b.Get()) button->onClick.RemoveAllListeners();
}

void SetNumber(const Handle<Text>& t, int value) {
    if (Text* text = t.Get()) text->SetText(std::to_string(value));
}

// Gives -1 for a name that is not a location, which callers have to test before using it as an
// index.
int LocationIndex(const std::string& location) {
    for (int i = 0; i < InterfaceControllersView::kLocations; ++i)
        if (location == InterfaceControllersView::kLocationNames[i]) return i;
    return -1;
}

}  // namespace

// The leading :: is required: inside this member the plain name finds the one-argument member and
// hides the helpers above.
void InterfaceControllersView::InterfaceScene::SetActive(bool active) const {
    ::SetActive(backScene, active);
    ::SetActive(frontScene, active);
}

// SceneSetup is started first but waits three frames before it reads afterTestDrive, by which time
// the lines below have set it and Init has found the model.
void InterfaceControllersView::OnEnable() {
    StartRoutine(SceneSetup());
    Init();
    MinigameIsOpened = false;
    if (InterfacePointerScroll* scroll = pointerScroll.Get()) {
        beginToken_ = scroll->OnBeginScroll.Add([this](int page) { pointerScroll_OnBeginScroll(page); });
        endToken_ = scroll->OnEndScroll.Add([this](int page) { pointerScroll_OnEndScroll(page); });
    }
    // Copy before clearing: afterTestDrive remembers that the player comes back from a test drive,
    // while isTestLevel starts the new hub visit as false until a car preview sets it again.
    RaceEntrance::afterTestDrive = RaceEntrance::isTestLevel;
    RaceEntrance::isTestLevel = false;
    // Added after Init, yet kept in the same list as the subscriptions from AttachEvents, so
    // RemoveEvents ends this one too.
    busSubscriptions_.emplace_back(OnSelectDeselectCarPreviewAct,
                                   [this](bool active, int car) { OnSelectDeselectCarPreview(active, car); });
}

void InterfaceControllersView::OnDisable() {
    RemoveEvents();
    if (InterfacePointerScroll* scroll = pointerScroll.Get()) {
        scroll->OnBeginScroll.Remove(beginToken_);
        scroll->OnEndScroll.Remove(endToken_);
    }
    DetachSidePanelClosers();
    busSubscriptions_.clear();
}

// The model has to be looked up before AttachEvents, because the button handlers capture its
// pointer. The counters are filled from the saved progress here, since their change events are
// only heard from AttachEvents on.
void InterfaceControllersView::Init() {
    _model = gameObject().GetComponent<InterfaceControllersModel>();
    if (InterfaceControllersModel* m = _model.Get()) m->Init(this);
    ShowMAiButton(false);
    OnCurrencyChanged();
    OnFuelChanged();
    AttachEvents();
    PreSetup();
}

// Each call appends to busSubscriptions_, so a second call without RemoveEvents in between would
// make the bus handlers run twice per event.
void InterfaceControllersView::AttachEvents() {
    InterfaceControllersModel* m = _model.Get();
    // Without a model these buttons stay unbound, while the side panel, the social button and the
    // event bus below still work. The lambdas hold a raw pointer to a component on this same game
    // object, and RemoveEvents takes them off on disable.
    if (m) {
        Bind(_buttonAchievements, this, [m] { m->OnButtonAchievementsClick(); });
        Bind(_buttonLeaderboard, this, [m] { m->OnButtonLeaderboardClick(); });
        Bind(_buttonSettings, this, [m] { m->OnButtonSettingsClick(); });
        Bind(_buttonMap, this, [m] { m->OnButtonMapClick(); });
        Bind(_buttonGarage, this, [m] { m->OnButtonGarageClick(); });
        Bind(_buttonOffice, this, [m] { m->OnButtonOfficeClick(); });
        Bind(_buttonPlayroom, this, [m] { m->OnButtonPlayroomClick(); });
        Bind(_buttonRace, this, [m] { m->OnButtonRaceClick(); });
        Bind(_buttonFurther, this, [m] { m->OnButtonFurtherClick(); });
        Bind(_buttonRaceTest, this, [m] { m->OnButtonRaceTestClick(); });
        Bind(_buttonMail, this, [m] { m->OnbtnMailClick(); });
        Bind(_buttonAddCoins, this, [m] { m->OnButtonAddCurrencyClick(); });
        Bind(_buttonAddFuel, this, [m] { m->OnButtonAddFuelClick(); });
    }
    Bind(_buttonSidePanelOpen, this, [this] { OpenSidePanel(); });
    // Three buttons share one closing path; HidepanelSettings ignores the call when the panel is
    // already shut.
    for (auto* b : {&_buttonSidePanelHide, &_closePanelMenu, &_closePanelMenu1})
        Bind(*b, this, [this] { HidepanelSettings(); });
    Bind(btn_FB, this, [this] { FbClick(); });

    // Stores the subscription in busSubscriptions_; the handler stays connected for as long as
    // that entry exists.
    auto on = [this](auto& event, auto handler) { busSubscriptions_.emplace_back(event, handler); };
    on(OnChoosenLocationAct, [this](bool can) { OnChoosenLocationChanged(can); });
    on(OnMailClickAct, [this] { OpenMail(); });
    on(OnCurrencyChangedAct, [this] { OnCurrencyChanged(); });
    on(OnNotEnoughtCurrencyAct, [this] { OnNotEnoughtCurrency(); });
    on(OnBuyCoinsAct, [this] { OnBuyCoins(); });
    on(OnFuelChangedAct, [this] { OnFuelChanged(); });
    on(OnSwipeStartAct, [this](int i) { OnSwipeStarted(i); });
    on(OnSwipeEndAct, [this](int i) { OnSwipeEnded(i); });
    on(OnMiniGameStartedAct, [this] { OnMiniGameStarted(); });
    on(OnMiniGameFinishedAct, [this] { OnMiniGameFinished(); });
    on(OnReset, [this] { OnResetEvent(); });
    on(ChangeKeyBankState, [this](bool b) { ChangeKeyBankStance(b); });
    on(mailBoxView::closeMailPanel, [this](bool b) { ShowMAiButton(b); });
}

// A button newly bound in AttachEvents has to be added to this list as well, or its handler
// outlives the disable and is bound again on the next enable.
void InterfaceControllersView::RemoveEvents() {
    for (auto* b : {&_buttonAchievements, &_buttonLeaderboard, &_buttonSettings, &_buttonMap, &_buttonGarage,
                    &_buttonOffice, &_buttonPlayroom, &_buttonRace, &_buttonFurther, &_buttonRaceTest,
                    &_buttonMail, &_buttonAddCoins, &_buttonAddFuel, &_buttonSidePanelOpen,
                    &_buttonSidePanelHide, &_closePanelMenu, &_closePanelMenu1, &btn_FB})
        Unbind(*b);
    busSubscriptions_.clear();
}

// Puts the side panels in their hidden pose by sampling the out clips instead of playing them, so
// nothing is seen sliding away at the start. Blocks named "None" keep the pose they have.
void InterfaceControllersView::PreSetup() {
    for (const AnimationBlock& block : _animationBlocks) {
        if (block.name == "None") continue;
        for (const auto& a : block.leftAnimations)
            if (AnimationPlayer* p = a.Get()) p->SampleAt(animPanelLeftOut, 1.0f);
        for (const auto& a : block.rightAnimations)
            if (AnimationPlayer* p = a.Get()) p->SampleAt(animPanelRightOut, 1.0f);
    }
}

// Finishes the opening behind the preloader. After a test drive it goes to the garage, opens that
// page's second tab and raises the Cars notification, all before the two-second wait ends and the
// preloader is hidden. OnSceneLoaded is raised last, so its listeners find the hub uncovered.
Routine InterfaceControllersView::SceneSetup() {
    co_await WaitFrames(3);
    if (RaceEntrance::afterTestDrive) {
        if (InterfaceControllersModel* m = _model.Get()) m->OnButtonGarageClick();
        OpenPageSecondTab(1);
        MarketNotificator::OnNotificationButtonClickAct.Raise(Badge::Cars);
    }
    co_await WaitSeconds(2.0);
    SetActive(preloader, false);
    OnSceneLoaded.Raise();
}

// Reads the balances every frame, so the counters follow a change to the progress data even when
// no currency event was raised.
void InterfaceControllersView::Update() { OnCurrencyChanged(); }

// Closing comes first because CloseCurrentPanel takes the location to hide from the scroller's
// currentIndex, which has to be still the old one. SetPageIndex only records the page for the
// pointer scroll: it moves no content and raises no scroll event.
void InterfaceControllersView::EnableScene(const InterfaceScene& newScene) {
    CloseCurrentPanel();
    if (InterfacesScroller* s = interfacesScroller.Get()) s->GoToScene(newScene.index, false);
    if (InterfacePointerScroll* p = pointerScroll.Get()) p->SetPageIndex(newScene.index);
}

void InterfaceControllersView::CloseCurrentPanel() {
    InterfacesScroller* s = interfacesScroller.Get();
    if (s && s->currentIndex >= 0 && s->currentIndex < kLocations)
        StartAnimation(kLocationNames[s->currentIndex], false);
}

// Plays the in or out clips on every block whose name matches. Map and Playroom use their own pair
// of clips on the right side: hiding "Map" plays animPanelLeftOut on the left and
// animPanelRightOutPlayroom on the right, while hiding "Garage" plays animPanelRightOut there.
void InterfaceControllersView::StartAnimation(const std::string& location, bool show) {
    const bool wide = location == "Map" || location == "Playroom";
    const char* left = show ? animPanelLeftIn : animPanelLeftOut;
    const char* right = wide ? (show ? animPanelRightInPlayroom : animPanelRightOutPlayroom)
                             : (show ? animPanelRightIn : animPanelRightOut);
    for (const AnimationBlock& block : _animationBlocks) {
        if (block.name != location) continue;
        for (const auto& a : block.leftAnimations)
            if (AnimationPlayer* p = a.Get()) p->Play(left);
        for (const auto& a : block.rightAnimations)
            if (AnimationPlayer* p = a.Get()) p->Play(right);
    }
}

// An unknown name or a missing scroller counts as not opened. During OnSwipeEnded the answer can
// still be the previous page, since pointerScroll_OnEndScroll updates currentIndex afterwards.
bool InterfaceControllersView::IsSceneOpened(const std::string& location) const {
    const int index = LocationIndex(location);
    const InterfacesScroller* s = interfacesScroller.Get();
    return index >= 0 && s && s->currentIndex == index;
}

void InterfaceControllersView::PlayLocationButton(int index, const char* clip) {
    if (index < 0 || index >= kLocations) return;
    if (AnimationPlayer* p = locationButtonAnimations[index].Get()) p->Play(clip);
}

// Takes the index of the location being left. Descriptions are closed even when the index is out
// of range; only the clips need a valid one.
void InterfaceControllersView::OnSwipeStarted(int index) {
    CloseAllDescriptions();
    if (index < 0 || index >= kLocations) return;
    StartAnimation(kLocationNames[index], false);
    PlayLocationButton(index, animButtonCollapse);
}

// Can run again for the location already shown, as OnMiniGameFinished does with 3. Comparing with
// prevScene keeps such a repeat out of the page trace and the garage visit count, while the clips
// and notifications are repeated.
void InterfaceControllersView::OnSwipeEnded(int index) {
    if (index != prevScene && index >= 0 && index < kLocations) Trace::Line("page", kLocationNames[index]);
    // Hidden for every location first, then shown again in the map case only.
    SetActive(btn_FB, false);
    auto& tut = Progress::tutorial();
    auto bob = [this](const char* where) {
        if (TutorialMarket* t = tutorial.Get()) t->ShowBob(where);
    };
    switch (index) {
        case 0:
            // The tutorial flags live in the progress data, so each of these hints is shown on the
            // first arrival only, not once per hub visit.
            if (!tut.isMap) {
                bob("Map");
                tut.isMap = true;
            }
            SetActive(btn_FB, true);
            break;
        case 1: {
            if (!tut.isGarage) {
                bob("Garage");
                tut.isGarage = true;
            }
            // Must precede the test on the visit count below, which relies on the current arrival
            // being included.
            if (prevScene != 1) Progress::statistics().countOfMarketVisits += 1;
            MarketNotificator::OnNotificationButtonClickAct.Raise(Badge::Garage);
            // On the first arrival Upgrades is raised as well, so it is not missed when the page
            // already stands on its second tab and the line below raises Cars.
            if (!didClickOnGarageFirstTime) {
                didClickOnGarageFirstTime = true;
                MarketNotificator::OnNotificationButtonClickAct.Raise(Badge::Upgrades);
            }
            MarketNotificator::OnNotificationButtonClickAct.Raise(PageSecondTabOpen(1) ? Badge::Cars
                                                                                       : Badge::Upgrades);
            break;
        }
        case 2:
            MarketNotificator::OnNotificationButtonClickAct.Raise(Badge::Office);
            if (!didClickOnOfficeFirstTime) {
                didClickOnOfficeFirstTime = true;
                MarketNotificator::OnNotificationButtonClickAct.Raise(Badge::Guns);
            }
            // The office follows the garage's pattern: the second tab stands for Suits, the first
            // for Guns.
            MarketNotificator::OnNotificationButtonClickAct.Raise(PageSecondTabOpen(2) ? Badge::Suits
                                                                                       : Badge::Guns);
            break;
        case 3:
            if (!tut.isPlayroom) {
                bob("Playroom");
                tut.isPlayroom = true;
            }
            MarketNotificator::OnNotificationButtonClickAct.Raise(Badge::Playroom);
            break;
        default: break;
    }
    if (index >= 0 && index < kLocations) {
        StartAnimation(kLocationNames[index], true);
        // Opens the garage's second tab on every third counted visit: an arrival that takes the
        // count from 2 to 3 gives 3 % 3 == 0, the next one gives 1 and leaves the tab alone.
        if (index == 1 && Progress::statistics().countOfMarketVisits % 3 == 0) {
            OpenPageSecondTab(1);
            MarketNotificator::OnNotificationButtonClickAct.Raise(Badge::Cars);
        }
        currentLocation = static_cast<Location>(index);
        PlayLocationButton(index, animButtonExpand);
    }
    // Written last, because the comparisons above need the location of the previous arrival.
    prevScene = index;
}

void InterfaceControllersView::pointerScroll_OnEndScroll(int page) {
    OnSwipeEnded(page);
    if (InterfacesScroller* s = interfacesScroller.Get()) s->currentIndex = page;
}

void InterfaceControllersView::OnCurrencyChanged() {
    const auto& g = Progress::game();
    SetNumber(_textCoins, g.currency);
    SetNumber(_textSilverKeys, g.silverKeys);
    SetNumber(_textGoldenKeys, g.goldenKeys);
}

// Unlimited fuel swaps the number for the infinity sign; the number is still written while hidden,
// so it is right as soon as it is shown again.
void InterfaceControllersView::OnFuelChanged() {
    const auto& e = Progress::gameEnergy();
    SetActive(_infinityFuel, e.isInfinite);
    if (Text* t = _textFuel.Get()) {
        t->gameObject().SetActive(!e.isInfinite);
        t->SetText(std::to_string(e.energy));
    }
    // A race takes no fuel while fuel is unlimited: the race button then shows its word alone.
    if (Text* cost = _textRaceCost.Get()) cost->gameObject().SetActive(!e.isInfinite);
    if (Text* word = _textRace.Get()) {
        auto* r = word->gameObject().GetComponent<RectTransform>();
        // With the cost hidden the word sits at x = 0; with it shown the word moves to -40 to
        // share the button. The vertical position is kept.
        if (r) r->SetAnchoredPosition({e.isInfinite ? 0.0f : -40.0f, r->anchoredPosition().y});
    }
}

void InterfaceControllersView::OnNotEnoughtCurrency() {
    if (InterfaceControllersModel* m = _model.Get()) m->OnNotEnoughCoins();
}

void InterfaceControllersView::OnBuyCoins() {
    if (InterfaceControllersModel* m = _model.Get()) m->OnButtonAddCurrencyClick();
}

void InterfaceControllersView::OnMiniGameStarted() {
    for (const auto& o : _objectsToHide) SetActive(o, false);
}

// The notifications are refreshed before the hidden objects return. The final call replays the
// arrival at location 3, the playroom, to bring back its panels and expanded button.
void InterfaceControllersView::OnMiniGameFinished() {
    MarketNotificator::OnRefreshNotificationNeededAct.Raise();
    MarketNotificator::OnRefreshPlayroomNotificationNeededAct.Raise();
    for (const auto& o : _objectsToHide) SetActive(o, true);
    OnSwipeEnded(3);
}

// Goes through the events rather than the two methods, so other listeners refresh along with this
// view, which hears both itself.
void InterfaceControllersView::OnResetEvent() {
    OnCurrencyChangedAct.Raise();
    OnFuelChangedAct.Raise();
}

// Acts only when the state changes, so the closed overlay is touched only together with the
// interactable flag. The two therefore have to agree from the start: a button already interactable
// does not get its overlay hidden here.
void InterfaceControllersView::SetupRaceButton(bool canRace) {
    Button* race = _buttonRace.Get();
    if (!race) return;
    if (canRace && !race->interactable()) {
        race->SetInteractable(true);
        SetActive(_raceButtonClosed, false);
    } else if (!canRace && race->interactable()) {
        race->SetInteractable(false);
        SetActive(_raceButtonClosed, true);
    }
}

void InterfaceControllersView::OnSelectDeselectCarPreview(bool isActive, int carIndex) {
    Button* test = _buttonRaceTest.Get();
    if (!test) return;
    test->gameObject().SetActive(isActive);
    const auto& cars = ShopManager::instance().cars;
    // The range checks come first so that the car list is indexed only with a valid position.
    const bool owned = carIndex >= 0 && carIndex < static_cast<int>(cars.size()) &&
                       Progress::game().carsBought.Get(cars[carIndex].name);
    // No test drive for the first two cars, a deselected car or an owned one. Index 1 hides the
    // button and resets testCarIndex to -1; index 2, active and not bought, shows it and stores 2.
    if (carIndex < 2 || !isActive || owned) {
        RaceEntrance::isTestLevel = false;
        RaceEntrance::testCarIndex = -1;
        test->gameObject().SetActive(false);
        return;
    }
    if (AnimationPlayer* a = raceTestAnimation.Get()) a->Play("show_testDrive");
    RaceEntrance::isTestLevel = true;
    RaceEntrance::testCarIndex = carIndex;
}

void InterfaceControllersView::OpenMail() {
    if (InterfaceControllersModel* m = _model.Get())
        m->dialog().Open(*m, DialogWindowModel::DialogType::Messages);
}

void InterfaceControllersView::SetShades(bool shown) { SetActive(_shadesContainer, shown); }
void InterfaceControllersView::MailBtnCheck() { SetActive(_buttonMail, false); }
void InterfaceControllersView::showMailTest() { SetActive(_buttonMail, true); }

// The friends' mail needs a social login, so the box holds only its out-of-fuel panel, and fuel is
// unlimited at every start: players never need the button. Development runs keep it, to reach the
// window.
void InterfaceControllersView::ShowMAiButton(bool) {
    // The argument is ignored: whatever Init or closeMailPanel passes, only the development mode
    // decides.
    if (world().devMode())
        showMailTest();
    else
        MailBtnCheck();
}

void InterfaceControllersView::OpenSidePanel() {
    Audio::PlayAction(Audio::Action::OnClick);
    SetActive(_closePanelMenu, true);
    SetActive(_closePanelMenu1, true);
    SetActive(_buttonSidePanelOpen, false);
    if (AnimationPlayer* a = sidePanelAnimation.Get()) a->Play("show_settings");
    sidePanelOpen_ = true;
    // The closers are connected only while the panel is open, so ordinary clicks in the hub do not
    // reach CloseSetPanel.
    AttachSidePanelClosers();
}

// Several triggers can ask for the same closing; the flag lets the first through and keeps the
// sound and clip from being repeated.
void InterfaceControllersView::HidepanelSettings() {
    if (!sidePanelOpen_) return;
    sidePanelOpen_ = false;
    Audio::PlayAction(Audio::Action::OnClick);
    SetActive(_closePanelMenu, false);
    SetActive(_closePanelMenu1, false);
    // The callback runs after the hide clip, so it holds its own copy of the handle instead of
    // this view. The open button returns only then, or at once when there is no animation.
    Handle<Button> open = _buttonSidePanelOpen;
    if (AnimationPlayer* a = sidePanelAnimation.Get())
        menu_kit::PlayThen(*a, "hide_settings", [open] { SetActive(open, true); });
    else
        SetActive(open, true);
    DetachSidePanelClosers();
}

// Detaches first, so repeated calls leave one pair of subscriptions.
void InterfaceControllersView::AttachSidePanelClosers() {
    DetachSidePanelClosers();
    sideCloseSubscriptions_.emplace_back(OnClickBtn, [this] { CloseSetPanel(); });
    sideCloseSubscriptions_.emplace_back(OnSomethingClickedAct, [this] { CloseSetPanel(); });
}

void InterfaceControllersView::DetachSidePanelClosers() { sideCloseSubscriptions_.clear(); }

// Replaces all hooks of that location. Any of them may be empty, since each use tests its hook
// before calling it.
void InterfaceControllersView::SetPageHooks(int location, const HubPageHooks& hooks) {
    if (location < 0 || location >= kLocations) return;
    pageHooks_[location] = {hooks.closeDescriptions, hooks.secondTabOpen, hooks.openSecondTab};
}

// Raising OnSomethingClickedAct also reaches the side panel's closers, so a swipe notifies an open
// side panel too.
void InterfaceControllersView::CloseAllDescriptions() {
    for (const Hooks& h : pageHooks_)
        if (h.closeDescriptions) h.closeDescriptions();
    OnSomethingClickedAct.Raise();
}

// The location is not range-checked, so it has to be a valid index. A page without this hook
// counts as being on its first tab.
bool InterfaceControllersView::PageSecondTabOpen(int location) const {
    const Hooks& h = pageHooks_[location];
    return h.secondTabOpen && h.secondTabOpen();
}

void InterfaceControllersView::OpenPageSecondTab(int location) {
    if (const Hooks& h = pageHooks_[location]; h.openSecondTab) h.openSecondTab();
}
InterfaceControllersModel* InterfaceControllersView::model() const { return _model.Get(); }
