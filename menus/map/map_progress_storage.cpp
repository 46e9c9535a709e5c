/*
 * Lights the dots of the map's roads and places the player's marker, either at once or as a
 * coroutine that walks from dot to dot. The numbered SetRoadProgress replaces a running animation
 * and starts SingleRoad or MultiRoad, which both move the marker through Walk. Fractions become
 * dot indices by multiplying with the dot count and dropping the remainder. Drawing progress never
 * switches a dot off, so HideAvatar has to clear the roads before a smaller progress can be drawn.
 */
#include "menus/map/map_progress_storage.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/object/game_object.h"

using namespace engine;

namespace {
void Show(const Handle<GameObject>& o, bool shown) {
    if (GameObject* g = o.Get()) g->SetActive(shown);
}
}  // namespace

void MapFriendContainer::Setup(bool isPlayer, bool loggedIn, bool up) {
    if (!isPlayer) return;
    Player = true;
    gameObject().SetActive(true);
    Show(friendContainer, false);
    Show(playerContainer, true);
    Show(playerPlaceLogged, loggedIn);
    Show(playerPlaceUnlogged, !loggedIn);
    if (up)
        if (GameObject* f = friendContainer.Get(); f && f->parent()) f->parent()->SetAsLastSibling();
}

void MapFriendContainer::Off() {
    gameObject().SetActive(false);
    Player = false;
}

void MapProgressStorage::HideAvatar() {
    // The walk has to stop first, or its next step would light a dot and set a marker on the
    // cleared road.
    if (IsRunning(anim_)) StopRoutine(anim_);
    for (Road& r : roads) {
        for (auto& d : r.fill) Show(d, false);
        for (auto& c : r.containers)
            if (MapFriendContainer* m = c.Get()) m->Off();
    }
}

// Leaves the dots lit and the routine running, so MultiRoad can call it in the middle of its own
// animation.
void MapProgressStorage::HideFlag() {
    for (Road& r : roads)
        for (auto& c : r.containers)
            if (MapFriendContainer* m = c.Get()) m->Off();
}

void MapProgressStorage::SetRoadProgress(Road& road, float percent) {
    const int n = static_cast<int>(road.dots() * percent);
    for (int i = 0; i < n && i < road.dots(); ++i) Show(road.fill[i], true);
}

void MapProgressStorage::setFlag(Road& road, float percent) {
    // The fraction must stay below 1.0: with 40 dots, 0.99 gives slot 39, while 1.0 gives 40, one
    // past the last dot.
    const int i = static_cast<int>(road.dots() * percent);
    if (i < 0 || i >= static_cast<int>(road.containers.size()) || !road.containers[i].Get()) {
        Log::Error("MapProgressStorage: no marker slot " + std::to_string(i) + " on a road of " +
                   std::to_string(road.containers.size()) + "\n\n(setFlag)");
        return;
    }
    road.containers[i].Get()->Setup(true, false, false);
}

int MapProgressStorage::GetRoadProgressPoints(const Road& road, float percent) {
    return std::clamp(static_cast<int>(road.dots() * percent), 0, std::max(0, road.dots() - 1));
}

MapFriendContainer* MapProgressStorage::GetContainerInThatPoint(Road& road, float progress) {
    if (road.containers.empty()) return nullptr;
    const int i =
        std::min(static_cast<int>(road.dots() * progress), static_cast<int>(road.containers.size()) - 1);
    return road.containers[std::max(0, i)].Get();
}

Routine MapProgressStorage::Walk(Road& road, int from, int to) {
    // The end index is exclusive: from 10 to 13 lights dots 10, 11 and 12 and leaves the marker on
    // 12.
    for (int k = from; k < to && k < road.dots(); ++k) {
        Show(road.fill[k], true);
        if (k < static_cast<int>(road.containers.size()))
            if (MapFriendContainer* c = road.containers[k].Get()) c->Setup(true, false, false);
        if (k >= 1 && k - 1 < static_cast<int>(road.containers.size()))
            if (MapFriendContainer* c = road.containers[k - 1].Get()) c->Off();
        indexPlayer = k;
        co_await WaitSeconds(delay);
    }
}

void MapProgressStorage::SetRoadProgress(Road& road, float fromPercent, float toPercent, float delaySeconds) {
    // The road is found by its address, so it must be an element of roads; a copy starts nothing.
    for (size_t i = 0; i < roads.size(); ++i)
        if (&roads[i] == &road)
            SetRoadProgress(static_cast<int>(i) + 1, static_cast<int>(i) + 1, fromPercent, toPercent,
                            delaySeconds);
}

void MapProgressStorage::SetRoadProgress(int fromroad, int toroad, float fromPercent, float toPercent,
                                         float delaySeconds) {
    delay = delaySeconds;
    if (IsRunning(anim_)) StopRoutine(anim_);
    if (fromroad == toroad)
        anim_ = StartRoutine(SingleRoad(fromroad, fromPercent, toPercent));
    else
        anim_ = StartRoutine(MultiRoad(fromroad, toroad, fromPercent, toPercent));
}

Routine MapProgressStorage::SingleRoad(int r, float f, float g) {
    if (r < 1 || r > static_cast<int>(roads.size())) co_return;
    Road& road = roads[r - 1];
    // With 40 dots, f 0.25 and g 0.5, dots 0 to 9 light at once and 10 to 19 one by one.
    const int a = static_cast<int>(f * road.dots());
    const int b = static_cast<int>(g * road.dots());
    for (int i = 0; i < a && i < road.dots(); ++i) Show(road.fill[i], true);
    co_await Walk(road, a, b);
    // A gain of less than one dot walks nothing: the marker still stands where the draw puts it.
    if (a >= b) setFlag(road, g);
    ShowPlayerAvatar.Raise(g);
    co_await WaitFrame();
}

Routine MapProgressStorage::MultiRoad(int r0, int r1, float f, float g) {
    if (r1 >= 4) {
        r1 = 3;
        g = 0.99f;
    }
    r1 = std::min(r1, static_cast<int>(roads.size()));
    for (int r = r0; r <= r1; ++r) {
        if (r < 1) continue;
        Road& road = roads[r - 1];
        if (r == r1) {
            HideFlag();
            co_await Walk(road, 0, static_cast<int>(g * road.dots()));
        } else if (r == r0) {
            // Only dots from f onwards are walked here; the caller has to light the earlier ones.
            co_await Walk(road, static_cast<int>(f * road.dots()), road.dots());
        } else {
            co_await Walk(road, 0, road.dots());
        }
        ShowPlayerAvatar.Raise(g);
    }
}
