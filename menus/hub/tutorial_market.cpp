/*
 * Plays one hint at a time through a single routine handle: ShowBob picks the set and starts
 * Entrance, which waits and then leaves by the same steps as Exit. ClearBob stops a running
 * routine and starts Exit instead. isSomethingActive marks a hint as up, and canExitTutorial lets
 * Update accept a touch only between the slide in and the slide out.
 */
#include "menus/hub/tutorial_market.h"

#include "engine/anim/animation_player.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"

using namespace engine;

void TutorialMarket::OnEnable() {
    isSomethingActive = false;
    canExitTutorial = true;
}

AnimationPlayer* TutorialMarket::ActivePlayer(bool& office) const {
    office = false;
    if (AnimationPlayer* b = bobAnim.Get(); b && b->gameObject().activeInHierarchy()) return b;
    if (AnimationPlayer* o = bobOfficeAnim.Get(); o && o->gameObject().activeInHierarchy()) {
        office = true;
        return o;
    }
    return nullptr;
}

bool TutorialMarket::AnyPlaying() const {
    const AnimationPlayer* a = bobAnim.Get();
    const AnimationPlayer* b = bobOfficeAnim.Get();
    return (a && a->isPlaying()) || (b && b->isPlaying());
}

// Items of every set are switched off first, so a hint replaced midway leaves none behind. An
// unknown name leaves currentSet_ at -1: no item shows, yet the entrance still plays.
void TutorialMarket::ShowBob(const std::string& type) {
    currentSet_ = -1;
    for (const TutorialSet& set : tutorialSets)
        for (const auto& item : set.items)
            if (GameObject* o = item.Get()) o->SetActive(false);
    for (size_t i = 0; i < tutorialSets.size(); ++i) {
        if (tutorialSets[i].name != type) continue;
        for (const auto& item : tutorialSets[i].items)
            if (GameObject* o = item.Get()) o->SetActive(true);
        currentSet_ = static_cast<int>(i);
    }
    isSomethingActive = true;
    if (IsRunning(running_)) StopRoutine(running_);
    running_ = StartRoutine(Entrance());
}

void TutorialMarket::ClearBob() {
    if (!isSomethingActive) return;
    if (IsRunning(running_)) StopRoutine(running_);
    running_ = StartRoutine(Exit());
}

Routine TutorialMarket::Entrance() {
    canExitTutorial = false;
    bool office = false;
    if (AnimationPlayer* p = ActivePlayer(office)) p->Play(office ? SHOW_TUTORIAL_OFFICE : SHOW_TUTORIAL);
    co_await WaitWhile([this] { return AnyPlaying(); });
    canExitTutorial = true;
    double shown = 0;
    // At 0.02 s a frame this lasts about 250 frames, unless a touch replaces the routine with
    // Exit.
    while (shown < 5.0) {
        co_await WaitFrame();
        shown += world().clock().deltaTime;
    }
    // Bob leaves by himself: the exit steps run on in this routine.
    canExitTutorial = false;
    // The player is looked up again because the active one may have changed during the stay.
    if (AnimationPlayer* p = ActivePlayer(office)) p->Play(office ? HIDE_TUTORIAL_OFFICE : HIDE_TUTORIAL);
    co_await WaitWhile([this] { return AnyPlaying(); });
    HideCurrentSet();
}

// Both ways out end here, which puts the flags back to idle; the range check covers -1 and a list
// that has since become shorter.
void TutorialMarket::HideCurrentSet() {
    if (currentSet_ >= 0 && currentSet_ < static_cast<int>(tutorialSets.size()))
        for (const auto& item : tutorialSets[currentSet_].items)
            if (GameObject* o = item.Get()) o->SetActive(false);
    isSomethingActive = false;
    canExitTutorial = true;
}

Routine TutorialMarket::Exit() {
    canExitTutorial = false;
    bool office = false;
    if (AnimationPlayer* p = ActivePlayer(office)) p->Play(office ? HIDE_TUTORIAL_OFFICE : HIDE_TUTORIAL);
    co_await WaitWhile([this] { return AnyPlaying(); });
    HideCurrentSet();
}

void TutorialMarket::Update() {
    if (!isSomethingActive || !canExitTutorial) return;
    const Input* input = world().GetSystem<Input>();
    if (input && input->touchCount() > 0) ClearBob();
}
