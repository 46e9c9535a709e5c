/*
 * Drives idle motion with coroutines and resets pickup groups. The two managers start a loop in
 * OnEnable that waits a random time, acts and begins again. PositionSaver hooks its pickup once in
 * Start and restores its parts in each OnEnable.
 */
#include "world/decor/idle_animations.h"

#include "engine/anim/animation_player.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "world/pickups/collectible_item.h"

void AnimationDelayManager::OnEnable() { StartRoutine(Cycle()); }

engine::Routine AnimationDelayManager::Cycle() {
    while (true) {
        co_await engine::WaitSeconds(world().random().Range(minimumDelay, maximumDelay));
        if (useRotation) transform().SetLocalRotation(world().random().Range(minimumAngle, maximumAngle));
        auto* player = animation.Get();
        ++plays;
        if (animationName.empty()) {
            // Without a clip name the clip's length is not waited for, so the next pause counts
            // from the start of play.
            if (player) player->Play();
            if (maximumDelay <= 0) co_await engine::WaitFrame();  // never a loop without a frame
            continue;
        }
        if (player) player->Play(animationName);
        const float length = player ? player->Length() : 0;
        // The next pause starts after the clip: 2 s of clip and a 1 s pause repeat every 3 s.
        co_await engine::WaitSeconds(length > 0 ? length : 0.0);
        if (length <= 0 && maximumDelay <= 0) co_await engine::WaitFrame();
    }
}

void AnimationRotateManager::OnEnable() { StartRoutine(Cycle()); }

engine::Routine AnimationRotateManager::Cycle() {
    while (true) {
        co_await engine::WaitSeconds(world().random().Range(minimumDelay, maximumDelay));
        transform().SetLocalRotation(world().random().Range(minimumAngle, maximumAngle));
        if (maximumDelay <= 0) co_await engine::WaitFrame();
    }
}

void PositionSaver::Start() {
    if (auto* item = gameObject().GetComponentInChildren<CollectibleItem>()) {
        // A handle, not a pointer, so a pickup event after this object is gone does nothing.
        engine::Handle<engine::GameObject> self = &gameObject();
        item->OnPickupEvent.Add([self] {
            if (auto* o = self.Get()) o->SetActive(false);
        });
    }
}

void PositionSaver::OnEnable() {
    for (Part& p : PartsPositions)
        if (auto* o = p.part.Get()) {
            // Placed before it is switched on, so the part doesn't show at its old position.
            o->transform().SetLocalPosition(p.localPosition);
            o->SetActive(true);
        }
}
