#pragma once
// The GameMan rules: a 5 × 5 board hiding a few shapes (boosters and keys) and single-cell coin
// prizes. Every tap opens a cell and costs an attempt; a shape whose cells are all open is
// collected (its item is paid when the game ends, a coin prize at once by a coin flight). When the
// attempts run out the player may get more once for a rewarded video; then the game ends.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "minigames/gameman/game_man_pattern.h"

namespace engine {
class Random;
}
class GameManView;

class GameManLogic : public engine::Component {
public:
    using Item = GameManSlot::Item;
    enum class GamePhase { PrePlay = 0, Play = 1, OutOfAttempts = 2, ShowSolution = 3, Finish = 4 };

    static constexpr int kPlacementAttempts = 10;  // the 10th attempt since the last re-roll re-rolls
    static constexpr int kMaxRerolls = 200;        // then a shape that can't be placed is dropped
    static constexpr int kCoinTries = 49;
    static constexpr float kCoinFlightDelay = 1.2f;
    static constexpr float kSolutionStep = 0.3f;
    static constexpr float kFinishWaitLimit = 1.25f;
    static constexpr const char* kPlacement = "GameMan";

    void Init();
    void InitPatterns();
    void RefreshMap();
    void RefreshGame();
    void OnSlotOpened(Item item);
    void OnPatternCollected(GameManPattern& pattern);
    void AddAttempts(int count);
    void FinishGame();
    void OnMoreAttemptBought();
    void OnTutorialFinishedAction() { _currentGamePhase = GamePhase::Play; }
    void ChangePhaseToPlay() { _currentGamePhase = GamePhase::Play; }
    bool CanOpenSlot() const { return _attempts != 0; }

    // Leaving: the close button and the back key.
    void OnCloseGameClick();
    void TryToQuitGame();
    void LeaveGame(bool fromGame);
    // The GameMan cooldown starts now.
    static void SetTime();
    // Pays the collected items: one booster or key each.
    static void GetReward(const std::vector<Item>& rewards);

    // The draw with the player's holdings applied (no revive shape while one is held, the keys at
    // half weight for the suits that find keys); public for the tests.
    std::vector<GameManPatternManager::PatternElement> DrawTemplates();
    // The first of `weights` whose cumulative percentage range holds r (0..99), or -1.
    static int PickByPercent(const std::vector<float>& weights, int r);
    // Whether the pattern fits with offsets (a, b); places it when it does.
    bool TryPlace(GameManPattern& pattern, int a, int b);

    void OnEnable() override;
    void OnDisable() override;

    GameManPatternManager patternManager;
    engine::Event<int> OnCountOfAttemptsChanged;
    int _attempts = 10;
    int _startAttempts = 10;
    int _attemptsToBuy = 5;
    engine::Handle<GameManView> _gameManView;
    std::vector<std::unique_ptr<GameManPattern>> _activePatterns;
    std::vector<Item> _rewards;
    int _countOfRecursionsCalled = 0;
    bool _boughtMoreAttempts = false;
    GamePhase _currentGamePhase = GamePhase::PrePlay;
    int rerollsOfLastBoard = 0;
    int droppedShapes = 0;
    // The source of the draws; the world's when not set.
    engine::Random* random = nullptr;

    static inline engine::Event<> OnTutorialFinished;

private:
    engine::Random& Rng();
    void SelectRandomPatterns();
    void GenerateTutorial();
    void CreateActivePatterns(const std::vector<GameManPatternManager::PatternElement>& chosen);
    // One placement attempt; false when it failed. Sets rerollNeeded_ on the 10th attempt.
    bool SetBigPattern(GameManPattern& pattern);
    void SetCoins();
    void ResetBoard();
    void OutOfAttempts();
    GameManSlot* Cell(int x, int y) const;
    std::vector<GameManSlot*> Cells() const;
    engine::Routine PayCoins(engine::Handle<GameManSlot> cell, int amount);
    engine::Routine WaitSolution();

    bool rerollNeeded_ = false;
    engine::EventToken quitToken_ = 0, tutorialToken_ = 0;
};
