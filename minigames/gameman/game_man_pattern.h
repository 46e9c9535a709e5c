#pragma once
// The GameMan board's contents: the shape templates a board draws from (2 × 3 boxes with a weight
// and an item each) and the shapes placed on a board.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "minigames/gameman/game_man_slot.h"

struct GameManPatternManager {
    struct PatternElement {
        static constexpr int rows = 2;
        static constexpr int cols = 3;
        bool matrix[rows * cols] = {};  // row-major, true = part of the shape
        float percentOfAppear = 0;
        GameManSlot::Item currentItem = GameManSlot::Item::Empty;
    };
    std::vector<PatternElement> patternElements;
    std::vector<int> countsOfCoins;  // per coin item: Coin50, Coin150, Coin250, Coin350
    int countOfPatterns = 2;
    int attempts = 10;
    int attemptsToBuy = 5;

    static constexpr const char* kResource = "minigames/gameman";
    static GameManPatternManager Defaults();
    // The board's data from its file; the built-in board when the file is missing or unreadable.
    static GameManPatternManager Load();
    static std::optional<GameManPatternManager> Parse(const std::string& text, std::string* error);
};

// One shape (or single-cell coin prize) on the board.
class GameManPattern : public engine::Tracked {
public:
    struct Point {
        int row = 0, col = 0;
        bool shape = false;
    };
    using Item = GameManSlot::Item;

    GameManPattern(Item item, std::function<void(GameManPattern&)> onCollected);
    // The box of a template: rows 0 .. last row with a shape cell, columns 0 .. last shape column.
    static std::vector<Point> PointsOf(const GameManPatternManager::PatternElement& element);

    // A cell of this shape was opened; collected once none is closed.
    void OnSlotOpened();
    void Refresh();
    bool IsCollected() const { return _isOpened; }
    bool IsCoin() const { return GameManSlot::IsCoin(_currentItem); }
    int ShapeCells() const;
    int OpenCells() const;
    int MaxRow() const;
    int MaxCol() const;

    std::vector<engine::Handle<GameManSlot>> slots;
    std::vector<Point> patternPointsList;
    bool _isOpened = false;
    std::function<void(GameManPattern&)> OnPatternCollectedAct;
    Item _currentItem = Item::Empty;
};
