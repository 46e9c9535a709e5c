#pragma once
// Bob's guns in their one order: the office's fixed list, whose position Progress.Player.activeGun
// holds, and the order of the gun sets and poses of every Bob figure (race and menus alike).
#include <array>
#include <string_view>

namespace gun_list {

inline constexpr std::array<std::string_view, 7> kGuns = {"Rambow", "Blaster", "Shotgun",     "Scuzi",
                                                          "MP3",    "Oneshot", "Peacesmacker"};

// The gun's position in the list, -1 for any other name (the starting gun "Hand").
inline int PositionOf(std::string_view gun) {
    for (size_t i = 0; i < kGuns.size(); ++i)
        if (kGuns[i] == gun) return static_cast<int>(i);
    return -1;
}

}  // namespace gun_list
