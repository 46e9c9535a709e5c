/*
 * Takes one board cell from closed to open and fades in its pictures. A tap goes through
 * OnSlotClick, which shows the item's child, tells the owning pattern, starts the collected fades
 * once that pattern is complete, and then tells the logic. Children are looked up by name, so
 * ItemName ties the enum to the scene objects. The cells share one static counter, raised when
 * fades are requested and lowered as a fade ends. Refresh puts the cell back to closed for another
 * game.
 */
#include "minigames/gameman/game_man_slot.h"

#include <cstring>

#include "core/audio/audio.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "minigames/gameman/game_man_logic.h"
#include "minigames/gameman/game_man_pattern.h"

const char* GameManSlot::ItemName(Item item) {
    switch (item) {
        case Item::Undefined: return "Undefined";
        case Item::Empty: return "Empty";
        case Item::Magnet: return "Magnet";
        case Item::Turbo: return "Turbo";
        case Item::TripleRockets: return "TripleRockets";
        case Item::Revive: return "Revive";
        case Item::Coin50: return "Coin50";
        case Item::Coin150: return "Coin150";
        case Item::Coin250: return "Coin250";
        case Item::Coin350: return "Coin350";
        case Item::SilverKey: return "SilverKey";
        case Item::GoldenKey: return "GoldenKey";
    }
    return "Undefined";
}

bool GameManSlot::IsCoin(Item item) { return std::strstr(ItemName(item), "Coin") != nullptr; }

int GameManSlot::CoinAmount(Item item) {
    if (!IsCoin(item)) return 0;
    // Skips the four letters of "Coin": for "Coin150" the parse starts at "150" and gives 150.
    return std::atoi(ItemName(item) + 4);
}

engine::GameObject* GameManSlot::ItemChild(Item item) const { return gameObject().Find(ItemName(item)); }

// Takes the first child whose name contains the item's name without being equal to it: for Magnet
// it passes over "Magnet" and returns "MagnetCollected". A new item name that is part of another
// one would make this match ambiguous.
engine::GameObject* GameManSlot::CollectedChild(Item item) const {
    const std::string name = ItemName(item);
    for (const auto& child : gameObject().children())
        if (child->name() != name && child->name().find(name) != std::string::npos) return child.get();
    return nullptr;
}

void GameManSlot::OnSlotClick() {
    GameManLogic* logic = _gameManLogic.Get();
    if (_isOpened || !logic || logic->_attempts == 0) return;
    Audio::PlayAction(Audio::Action::OnSlotClickGameMan);
    if (engine::GameObject* s = sha.Get()) s->SetActive(false);
    if (engine::Image* cover = _slotImage.Get()) cover->SetEnabled(false);
    _isOpened = true;
    // A cell still unassigned when tapped becomes Empty, so the "Empty" child is shown and the
    // logic is told Empty.
    if (_currentItem == Item::Undefined) _currentItem = Item::Empty;
    engine::GameObject* shown = ItemChild(_currentItem);
    if (!shown) return;  // a cell without its item's picture uses no attempt
    shown->SetActive(true);
    engine::Handle<GameManSlot> self = this;
    if (GameManPattern* pattern = owner.Get()) {
        pattern->OnSlotOpened();
        // The pattern's callback runs code outside this class. If the cell is gone afterwards, the
        // handle is empty and no member may be touched.
        if (!self) return;
        if (pattern->IsCollected() && !pattern->IsCoin()) {
            // The cells light up in a row: cell 0 at once, cell 1 after 0.3 s, cell 2 after 0.6 s.
            for (size_t i = 0; i < pattern->slots.size(); ++i)
                if (GameManSlot* cell = pattern->slots[i].Get())
                    cell->ActivateCollectedAnim(static_cast<float>(i) * kCollectedStep);
        }
    }
    logic->OnSlotOpened(_currentItem);
}

void GameManSlot::Refresh() {
    // Stops the fades before anything is reset, so none of them can show a child or change its
    // alpha afterwards. Fades that ended by themselves are still in the list.
    for (auto handle : running_) StopRoutine(handle);
    running_.clear();
    owner.Reset();
    _currentItem = Item::Undefined;
    _isOpened = false;
    if (engine::Button* b = _slotButton.Get()) b->SetEnabled(true);
    if (engine::Image* cover = _slotImage.Get()) cover->SetEnabled(true);
    for (const auto& child : gameObject().children()) {
        const std::string& name = child->name();
        if (name == "Text") continue;
        bool keep = name == "shadow" || (_slotImage && &_slotImage->gameObject() == child.get());
        child->SetActive(keep);
        // A fade stopped halfway leaves its graphics partly transparent; without this the picture
        // would stay faint in the next game.
        for (auto* g : child->GetComponentsInChildren<engine::Graphic>(true)) g->SetAlpha(1);
    }
}

void GameManSlot::HideContents() {
    for (const auto& child : gameObject().children()) {
        const std::string& name = child->name();
        if (name == "Text" || name == "shadow") continue;
        // OnSlotClick disables just the cover's Image, so the cover's object is left active here
        // for Refresh to enable the image again.
        if (_slotImage && &_slotImage->gameObject() == child.get()) continue;
        child->SetActive(false);
    }
}

void GameManSlot::ActivateCollectedAnim(float delay) {
    ++countOfAnimations;
    engine::GameObject* child = CollectedChild(_currentItem);
    if (!child) return;  // nothing to fade in: the count stays, the finish wait has its own bound
    running_.push_back(StartRoutine(Fade(child, delay)));
}

void GameManSlot::StartSolutionAnim(float delay) {
    // Counts two fades, the item and its collected look, even if one of the children is absent.
    countOfAnimations += 2;
    if (engine::GameObject* child = ItemChild(_currentItem))
        running_.push_back(StartRoutine(Fade(child, delay)));
    if (engine::GameObject* child = CollectedChild(_currentItem))
        running_.push_back(StartRoutine(Fade(child, delay)));
}

engine::Routine GameManSlot::Fade(engine::GameObject* child, float delay) {
    engine::Handle<engine::GameObject> target = child;
    if (delay > 0) co_await engine::WaitSeconds(delay);
    if (!target) co_return;
    target->SetActive(true);
    auto graphics = target->GetComponentsInChildren<engine::Graphic>(true);
    for (auto* g : graphics) g->SetAlpha(0);
    for (int i = 1; i <= kFadeFrames; ++i) {
        co_await engine::WaitFrame();
        if (!target) co_return;
        // The graphics are gathered again after each wait, because the pointers may not outlive a
        // frame. Alpha is i / 60: 0.5 at frame 30, exactly 1 at frame 60.
        for (auto* g : target->GetComponentsInChildren<engine::Graphic>(true))
            g->SetAlpha(static_cast<float>(i) / kFadeFrames);
    }
    // The check keeps the shared count from going below zero if it was reset while this fade ran.
    if (countOfAnimations > 0) --countOfAnimations;
}

void GameManSlot::OnDisable() { running_.clear(); }
