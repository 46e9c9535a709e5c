#pragma once
// One cell of the GameMan board: a closed cover over what the cell holds. A tap opens it and
// costs an attempt; the cell tells the shape it belongs to, which is collected once all its cells
// are open. The cell's children are named after the items ("Magnet", "Coin150", "Empty" ...) and
// after their collected looks ("MagnetCollected" ...).
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
class GameManLogic;
class GameManPattern;

class GameManSlot : public engine::Component {
public:
    enum class Item {
        Undefined = 0,
        Empty = 1,
        Magnet = 2,
        Turbo = 3,
        TripleRockets = 4,
        Revive = 5,
        Coin50 = 6,
        Coin150 = 7,
        Coin250 = 8,
        Coin350 = 9,
        SilverKey = 10,
        GoldenKey = 11,
    };
    static constexpr Item kCoinItems[] = {Item::Coin50, Item::Coin150, Item::Coin250, Item::Coin350};
    static const char* ItemName(Item item);
    static bool IsCoin(Item item);
    // The number after "Coin" in a coin item's name; 0 for the others.
    static int CoinAmount(Item item);

    static constexpr float kCollectedStep = 0.3f;
    static constexpr int kFadeFrames = 60;

    // The cell's button.
    void OnSlotClick();
    // Closed and free again: no owner, nothing shown but the cover and the shadow.
    void Refresh();
    // Shows the collected look after `delay` seconds, fading in over 60 frames.
    void ActivateCollectedAnim(float delay);
    // Reveals an unfound cell: its item and its collected look.
    void StartSolutionAnim(float delay);
    // Every child but "Text" and "shadow" hidden (a coin prize flying away).
    void HideContents();
    engine::GameObject* ItemChild(Item item) const;
    engine::GameObject* CollectedChild(Item item) const;

    void OnDisable() override;

    engine::Handle<engine::Button> _slotButton;
    engine::Handle<engine::Image> _slotImage;
    engine::Handle<GameManLogic> _gameManLogic;
    engine::Handle<GameManPattern> owner;
    engine::Handle<engine::GameObject> CoinsBankTra;
    engine::Handle<engine::GameObject> sha;
    Item _currentItem = Item::Undefined;
    bool _isOpened = false;
    int x = 0, y = 0;

    static inline int countOfAnimations = 0;

private:
    engine::Routine Fade(engine::GameObject* child, float delay);
    std::vector<engine::RoutineHandle> running_;
};
