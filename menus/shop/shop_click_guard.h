#pragma once
// What the shop screens ask of the menu hub: whether a move between locations is running (every
// buy, equip, use and scroll handler then returns at once).
#include "menus/hub/interfaces_scroller.h"

struct ShopClickGuard {
    static bool Blocked() { return InterfacesScroller::ButtonClickIsBlocked(); }
};
