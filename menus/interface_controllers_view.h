#pragma once
// The menu hub's event bus. Only the members other parts of the game rely on are here so far.
#include "engine/core/event.h"
#include "engine/object/component.h"

class InterfaceControllersView : public engine::Component {
public:
    // The amount of fuel changed; the menu refreshes its fuel display.
    static inline engine::Event<> OnFuelChangedAct;
    // A mini-game is open over the menu (the back key belongs to it).
    static inline bool MinigameIsOpened = false;

    void OnEnable() override { MinigameIsOpened = false; }
};
