#pragma once
// The menu hub's view: scene references, counters, the side-panel roll-ins and the menu event
// bus through which the shops, the windows, the mini-games and the fuel barrel tell the menu
// that something changed.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/game/menu_link.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class AnimationPlayer;
class Button;
class GameObject;
class Text;
}  // namespace engine

class InterfaceControllersModel;
class InterfacePointerScroll;
class InterfacesScroller;
class TutorialMarket;
struct HubPageHooks;

class InterfaceControllersView : public engine::Component {
public:
    enum class Location { Map = 0, Garage = 1, Office = 2, Playroom = 3 };
    static constexpr int kLocations = 4;
    static constexpr const char* kLocationNames[kLocations] = {"Map", "Garage", "Office", "Playroom"};

    // One location: its back and front layer.
    struct InterfaceScene {
        int index = 0;
        engine::Handle<engine::GameObject> backScene, frontScene;
        void SetActive(bool active) const;
    };
    // The side panels of one location ("None": skipped at start).
    struct AnimationBlock {
        std::string name = "None";
        std::vector<engine::Handle<engine::AnimationPlayer>> leftAnimations, rightAnimations;
    };

    // ---- the menu event bus ----
    // The amount of fuel changed; the menu refreshes its fuel display.
    static inline engine::Event<>& OnFuelChangedAct = MenuLink::fuelChanged;
    // The coins changed; the menu refreshes its coin display.
    static inline engine::Event<> OnCurrencyChangedAct;
    // A purchase found too few coins; the hub opens the coins-and-fuel window on its coin page,
    // which says so.
    static inline engine::Event<> OnNotEnoughtCurrencyAct;
    // A mini-game's buy-coins button; the hub opens the coin page (no purchase was refused).
    static inline engine::Event<> OnBuyCoinsAct;
    static inline engine::Event<> OnMiniGameStartedAct;
    static inline engine::Event<> OnMiniGameFinishedAct;
    // A move between locations starts (with the location left) and ends (with the one reached).
    static inline engine::Event<int> OnSwipeStartAct;
    static inline engine::Event<int> OnSwipeEndAct;
    // The progress was reset; the menu screens set themselves up anew.
    static inline engine::Event<> OnReset;
    static inline engine::Event<bool> ChangeKeyBankState;
    // Golden or silver keys were won outside the office (a map video, a mission): the office's
    // suits refresh their prices.
    static inline engine::Event<> OnKeyBankChangedAct;
    // The hub has finished setting the menu scene up.
    static inline engine::Event<> OnSceneLoaded;
    static inline engine::Event<> OnMailClickAct;
    // An item of a shop or screen was clicked (the open side panel closes); the hub raises it too
    // whenever it closes the pages' descriptions.
    static inline engine::Event<> OnSomethingClickedAct;
    static inline engine::Event<bool> OnChoosenLocationAct;
    // The garage's car carousel opened (true) or closed a car's description, with the car number:
    // the hub shows its test-drive button for a car not owned.
    static inline engine::Event<bool, int> OnSelectDeselectCarPreviewAct;
    static inline Location currentLocation = Location::Map;
    // A mini-game is open over the menu (the back key belongs to it).
    static inline bool& MinigameIsOpened = MenuLink::miniGameOpen;

    // Clip names.
    static constexpr const char* animButtonCollapse = "pane_colapse_01";
    static constexpr const char* animButtonExpand = "pane_expand_01";
    static constexpr const char* animPanelRightIn = "right_pane_rollIn_01";
    static constexpr const char* animPanelRightOut = "right_pane_rollOut_01";
    static constexpr const char* animPanelRightInPlayroom = "right_pane_rollIn_02";
    static constexpr const char* animPanelRightOutPlayroom = "right_pane_rollOut_02";
    static constexpr const char* animPanelLeftIn = "left_pane_rollIn_01";
    static constexpr const char* animPanelLeftOut = "left_pane_rollOut_01";

    // ---- scene references ----
    engine::Handle<engine::Button> _buttonAchievements, _buttonLeaderboard, _buttonSettings, _buttonMap,
        _buttonGarage, _buttonOffice, _buttonPlayroom, _buttonRace, _buttonRaceTest, _buttonMail,
        _buttonSidePanelOpen, _buttonSidePanelHide, _closePanelMenu, _closePanelMenu1, _buttonFurther, btn_FB,
        _buttonAddCoins, _buttonAddFuel;
    engine::Handle<engine::Text> _textCoins, _textFuel, _textSilverKeys, _textGoldenKeys, _textRaceCost;
    engine::Handle<engine::Text> _textRace;  // the race button's word, centred when it shows no cost
    engine::Handle<engine::GameObject> _infinityFuel, _raceButtonClosed, preloader, _shadesContainer;
    std::vector<engine::Handle<engine::GameObject>> _objectsToHide;
    std::array<InterfaceScene, kLocations> scenes;
    engine::Handle<InterfacesScroller> interfacesScroller;
    engine::Handle<InterfacePointerScroll> pointerScroll;
    std::array<engine::Handle<engine::AnimationPlayer>, kLocations> locationButtonAnimations;
    std::vector<AnimationBlock> _animationBlocks;
    engine::Handle<engine::AnimationPlayer> sidePanelAnimation, raceTestAnimation;
    engine::Handle<TutorialMarket> tutorial;

    // Raised by every location button and the race button.
    engine::Event<> OnClickBtn;
    bool didClickOnOfficeFirstTime = false, didClickOnGarageFirstTime = false;
    int prevScene = -1;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Init();
    void AttachEvents();
    void RemoveEvents();
    void PreSetup();

    void EnableScene(const InterfaceScene& newScene);
    void CloseCurrentPanel();
    void StartAnimation(const std::string& location, bool show);
    void ClosePanel(const std::string& location) { StartAnimation(location, false); }
    void ShowPanel(const std::string& location) { StartAnimation(location, true); }
    bool IsSceneOpened(const std::string& location) const;

    void OnSwipeStarted(int index);
    void OnSwipeEnded(int index);
    void pointerScroll_OnBeginScroll(int page) { OnSwipeStarted(page); }
    void pointerScroll_OnEndScroll(int page);

    void OnCurrencyChanged();
    void OnFuelChanged();
    void OnNotEnoughtCurrency();
    void OnBuyCoins();
    void OnMiniGameStarted();
    void OnMiniGameFinished();
    void OnResetEvent();
    void OnChoosenLocationChanged(bool canRace) { SetupRaceButton(canRace); }
    void SetupRaceButton(bool canRace);
    void OnSelectDeselectCarPreview(bool isActive, int carIndex);

    void OpenMail();
    void SetShades(bool shown);
    void MailBtnCheck();
    void showMailTest();
    void ShowMAiButton(bool);
    void FbClick() {}
    void ChangeKeyBankStance(bool) {}

    // Side panel.
    void OpenSidePanel();
    void HidepanelSettings();
    void CloseSetPanel() { HidepanelSettings(); }
    bool sidePanelOpen() const { return sidePanelOpen_; }

    // The pages' hooks, kept as the pages were filled (Map, Garage, Office, Playroom).
    void SetPageHooks(int location, const HubPageHooks& hooks);
    // Closes the open item descriptions of the four locations.
    void CloseAllDescriptions();
    bool PageSecondTabOpen(int location) const;
    void OpenPageSecondTab(int location);

    InterfaceControllersModel* model() const;
    const InterfaceScene& Scene(Location location) const { return scenes[static_cast<int>(location)]; }

private:
    engine::Routine SceneSetup();
    void PlayLocationButton(int index, const char* clip);
    void AttachSidePanelClosers();
    void DetachSidePanelClosers();

    engine::Handle<InterfaceControllersModel> _model;
    std::vector<engine::Subscription> busSubscriptions_, sideCloseSubscriptions_;
    engine::EventToken beginToken_ = 0, endToken_ = 0;
    bool sidePanelOpen_ = false;
    struct Hooks {
        std::function<void()> closeDescriptions;
        std::function<bool()> secondTabOpen;
        std::function<void()> openSecondTab;
    };
    std::array<Hooks, kLocations> pageHooks_;
};
