#pragma once
// Connects the player's car to the combat and world pieces it calls during a race: the enemy's
// health for splitting a volley, the pepper rocket's damage, the boss that dies when an invulnerable
// car rams it, the berserk overlay, the coin magnet and the car's blob shadow.

// Sets car_link's hooks to the real calls; done once at start-up (and by tests that need them).
void WireCarCombatHooks();
