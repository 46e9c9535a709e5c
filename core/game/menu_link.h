#pragma once
// What the core reads of the menus and their windows, so the core builds before the menus exist:
// the flags the back key looks at, the fuel and language events, and the mail box the game
// manager opens. The menus' own names for these are references to the ones here.
#include "engine/core/event.h"

// The mail box's window, as the game manager opens it.
class IMailBox {
public:
    virtual ~IMailBox() = default;
    // Shows the out-of-fuel page.
    virtual void ShowEndFuel() = 0;
};

struct MenuLink {
    // The amount of fuel changed; the menu refreshes its fuel display.
    static inline engine::Event<> fuelChanged;
    // The player picked a language; localised labels refresh themselves.
    static inline engine::Event<> languageChanged;
    // The first-login bonus (fuel and the opened gift box) was given in this run.
    static inline bool firstLoginBonusGiven = false;
    // A mini-game is open over the menu (the back key belongs to it).
    static inline bool miniGameOpen = false;
    // The rate-us window is open.
    static inline bool rateUsOpen = false;
    // The coins-and-fuel window is open.
    static inline bool coinsAndFuelOpen = false;
};
