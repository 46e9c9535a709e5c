/*
 * Plays a clip in real time and restarts it whenever it stops, checking once per frame until the
 * animated object is gone or inactive.
 */
#include "core/utilities/animation_on_pause.h"

#include "engine/object/game_object.h"

void AnimationOnPause::Start() { StartRoutine(Loop()); }

engine::Routine AnimationOnPause::Loop() {
    co_await engine::WaitFrame();
    co_await engine::WaitFrame();
    engine::AnimationPlayer* player = animation.Get();
    if (!player || !player->gameObject().activeInHierarchy()) co_return;
    player->useRealTime = true;
    player->Play(clipName);
    while (true) {
        // Fetched again after each wait, because the player may have been destroyed in between.
        player = animation.Get();
        if (!player) co_return;
        if (!player->isPlaying()) player->Play(clipName);
        if (!player->gameObject().activeInHierarchy()) co_return;
        co_await engine::WaitFrame();
    }
}
