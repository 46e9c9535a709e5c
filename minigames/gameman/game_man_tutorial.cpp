/*
 * Drives three independent extras that start when their object is enabled. The tutorial turns
 * button clicks into numbered steps, each hiding one page and showing the next, with the middle
 * steps tapping real board cells; the last step stores the finished flag and raises an event. The
 * decorations are all reset, then a random draw of them is mirrored and played. The grow-in waits,
 * then scales and shifts its object frame by frame.
 */
#include "minigames/gameman/game_man_tutorial.h"

#include <algorithm>

#include "core/progress/progress.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "minigames/fortune/fortune_effect.h"
#include "minigames/gameman/game_man_logic.h"
#include "minigames/gameman/game_man_slot.h"

// ---- tutorial ----

void TutorialGamaMan::OnEnable() {
    // One entry per button, so that OnDisable can use the same index for both lists even when no
    // listeners were added.
    listeners_.assign(buttons.size(), 0);
    if (!Progress::tutorial().isGameMan) {
        for (size_t i = 0; i < buttons.size() && i < static_cast<size_t>(kSteps); ++i)
            if (engine::Button* b = buttons[i].Get()) {
                // Clears what the button did before, so during the tutorial a click leads to Step
                // alone.
                b->onClick.RemoveAllListeners();
                int step = static_cast<int>(i) + 1;
                listeners_[i] = b->onClick.AddListener(this, [this, step] { Step(step); });
            }
    }
    for (auto& t : tutorials)
        if (t) t->SetActive(false);
    if (!tutorials.empty() && tutorials[0]) tutorials[0]->SetActive(true);
}

void TutorialGamaMan::OnDisable() {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (engine::Button* b = buttons[i].Get()) b->onClick.RemoveListener(listeners_[i]);
}

// Step k finishes page k - 1 and shows page k, as pages count from 0. With k = 3 it taps Slot2,
// hides tutorials[2] and shows tutorials[3]. The range check covers kSteps but not the size of
// buttons, so callers must pass a k that has a button.
void TutorialGamaMan::Step(int k) {
    if (k < 1 || k > kSteps) return;
    // Removed first, so a second click on the same button can't repeat the step.
    if (engine::Button* b = buttons[k - 1].Get()) b->onClick.RemoveListener(listeners_[k - 1]);
    auto show = [this](int i, bool on) {
        if (i >= 0 && i < static_cast<int>(tutorials.size()) && tutorials[i]) tutorials[i]->SetActive(on);
    };
    if (k >= 2 && k <= 4) {
        const engine::Handle<GameManSlot>* cells[] = {&Slot1, &Slot2, &Slot3};
        if (GameManSlot* cell = cells[k - 2]->Get()) cell->OnSlotClick();
    }
    show(k - 1, false);
    if (k < kSteps) {
        show(k, true);
        return;
    }
    if (engine::GameObject* o = tutorialObject.Get()) o->SetActive(false);
    // Set before the event is raised, so its listeners already find the tutorial finished.
    Progress::tutorial().isGameMan = true;
    GameManLogic::OnTutorialFinished.Raise();
}

void TutorialGamaMan::Update() {
    // Development key: P replays the tutorial at the next opening.
    if (!world().devMode()) return;
    if (auto* input = world().GetSystem<engine::Input>(); input && input->GetKey("P"))
        Progress::tutorial().isGameMan = false;
}

// ---- decorations ----

std::vector<int> GameManAnimation::Draw(int count, engine::Random& random) {
    std::vector<int> drawn;
    // With count = 12 this draws 10 of the indices 0 to 10; with count = 4 it draws all of 0 to 2.
    // A count of 0 or 1 gives an empty result.
    int wanted = std::min(kDrawn, count - 1);
    if (wanted <= 0) return drawn;
    // A shuffle of [0, count − 1): distinct by construction, however short the list.
    std::vector<int> pool(count - 1);
    for (int i = 0; i < count - 1; ++i) pool[i] = i;
    for (int i = 0; i < wanted; ++i) {
        // Picks from the part not drawn yet, then swaps the pick to position i, out of reach of
        // later rounds. This relies on Range leaving out its upper bound, which is the pool's
        // size.
        int j = random.Range(i, count - 1);
        std::swap(pool[i], pool[j]);
        drawn.push_back(pool[i]);
    }
    return drawn;
}

void GameManAnimation::OnEnable() {
    for (auto& a : animations) {
        FortuneEffect* effect = a.Get();
        if (!effect) continue;
        effect->Stop();
        for (const auto& child : effect->gameObject().children()) child->SetActive(false);
        engine::Vec3 s = effect->transform().localScale();
        // Undoes the mirroring of an earlier opening; otherwise the sign change below could turn a
        // mirrored decoration back to normal.
        effect->transform().SetLocalScale(engine::Vec3(std::abs(s.x), std::abs(s.y), s.z));
    }
    lastDrawn = Draw(static_cast<int>(animations.size()), random ? *random : world().random());
    for (size_t i = 0; i < lastDrawn.size(); ++i) {
        FortuneEffect* effect = animations[lastDrawn[i]].Get();
        if (!effect) continue;
        for (const auto& child : effect->gameObject().children()) child->SetActive(true);
        engine::Vec3 s = effect->transform().localScale();
        // The place in the draw decides, not the decoration's index: the first five drawn are
        // flipped left to right, the rest upside down.
        if (i < 5)
            s.x = -s.x;
        else
            s.y = -s.y;
        effect->transform().SetLocalScale(s);
        effect->Play();
    }
}

// ---- grow-in ----

void ScaleGameMan::OnEnable() {
    ResetScale();
    StartRoutine(Grow());
}

// Puts the object back to scale 1 and y = 0 but keeps its x. GameManView::CloseGame calls it too,
// so the screen is left in its starting state.
void ScaleGameMan::ResetScale() {
    transform().SetLocalScale(engine::Vec3(1, 1, 1));
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
}

engine::Routine ScaleGameMan::Grow() {
    co_await engine::WaitSeconds(timePause);
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    float x = rect ? rect->anchoredPosition().x : 0;
    float elapsed = 0;
    while (true) {
        elapsed += world().clock().deltaTime;
        // A timeScale of zero or less jumps straight to the end instead of dividing by it.
        float p = timeScale > 0 ? std::clamp(elapsed / timeScale, 0.0f, 1.0f) : 1.0f;
        // With the default values, halfway through p = 0.5 gives a scale of 1.06 and y = 10; the
        // end is 1.12 and y = 20.
        float s = 1 + (maxScale - 1) * p;
        transform().SetLocalScale(engine::Vec3(s, s, 1));
        if (rect) rect->SetAnchoredPosition({x, p * Bottom});
        // Tested after the values are applied, so the last pass sets the exact final scale and
        // position.
        if (p >= 1) break;
        co_await engine::WaitFrame();
    }
}
