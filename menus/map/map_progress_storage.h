#pragma once
// The progress road of the map: dots between the level points, lit up to how far the player has
// come, with Bob's marker at the end of the lit dots; new dots light up one by one.
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class GameObject;
}

// A marker slot at one dot.
class MapFriendContainer : public engine::Component {
public:
    engine::Handle<engine::GameObject> friendContainer, playerContainer, playerPlaceLogged,
        playerPlaceUnlogged;
    int key = 5;
    bool Player = false;

    void Setup(bool isPlayer, bool loggedIn, bool up);
    void Off();
};

class MapProgressStorage : public engine::Component {
public:
    struct Road {
        std::vector<engine::Handle<engine::GameObject>> fill;
        std::vector<engine::Handle<MapFriendContainer>> containers;
        int dots() const { return static_cast<int>(fill.size()); }
    };

    std::vector<Road> roads;
    // Raised with the target fraction when an animation has finished a road.
    static inline engine::Event<float> ShowPlayerAvatar;
    int indexPlayer = 0;
    float delay = 0.025f;

    void HideAvatar();
    void HideFlag();
    void SetRoadProgress(Road& road, float percent);
    void setFlag(Road& road, float percent);
    // Animations: one road from a fraction to another, or from (road r0, f) to (road r1, g).
    void SetRoadProgress(int fromroad, int toroad, float fromPercent, float toPercent, float delaySeconds);
    void SetRoadProgress(Road& road, float fromPercent, float toPercent, float delaySeconds);
    static int GetRoadProgressPoints(const Road& road, float percent);
    MapFriendContainer* GetContainerInThatPoint(Road& road, float progress);
    bool animating() const { return IsRunning(anim_); }

private:
    engine::Routine Walk(Road& road, int from, int to);
    engine::Routine SingleRoad(int road, float from, float to);
    engine::Routine MultiRoad(int r0, int r1, float f, float g);
    engine::RoutineHandle anim_{};
};
