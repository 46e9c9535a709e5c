#pragma once
// The events Bob comments on with a speech bubble. The bubbles themselves belong to the HUD; Bob
// forwards each request to the IBobShouts component among his children.

enum class ShoutEvent : int {
    Start = 0,
    KillEnemy = 1,
    KillSentinel = 2,
    Berserk = 3,
    Turbo = 4,
    Repair = 5,
    Drones = 6,
    Storm = 7,
    AirStrike = 8,
};

// What Bob needs of his speech bubbles; the HUD's bubble component implements it on a child of Bob.
class IBobShouts {
public:
    virtual ~IBobShouts() = default;
    virtual void ShowShout(ShoutEvent shoutEvent) = 0;
    virtual void ShowShout(int index) = 0;
};
