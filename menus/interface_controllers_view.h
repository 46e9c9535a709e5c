#pragma once
// The menu hub's event bus. Only the members other parts of the game rely on are here so far.
#include "engine/core/event.h"
#include "engine/object/component.h"

class InterfaceControllersView : public engine::Component {
public:
    // The amount of fuel changed; the menu refreshes its fuel display.
    static inline engine::Event<> OnFuelChangedAct;
    // The coins changed; the menu refreshes its coin display.
    static inline engine::Event<> OnCurrencyChangedAct;
    // A purchase found too few coins; the hub opens the coins-and-fuel window on its coin page.
    static inline engine::Event<> OnNotEnoughtCurrencyAct;
    static inline engine::Event<> OnMiniGameStartedAct;
    static inline engine::Event<> OnMiniGameFinishedAct;
    // The progress was reset; the menu screens set themselves up anew.
    static inline engine::Event<> OnReset;
    // A mini-game is open over the menu (the back key belongs to it).
    static inline bool MinigameIsOpened = false;

    void OnEnable() override { MinigameIsOpened = false; }
};
