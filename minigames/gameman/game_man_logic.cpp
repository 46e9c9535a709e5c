/*
 * Runs a board game in which shapes and coins hide under the cells of a 5 by 5 board. Init or
 * RefreshMap chooses the patterns, InitPatterns places them, and each opened cell then costs an
 * attempt through OnSlotOpened. A completed pattern reports to OnPatternCollected: coins are paid
 * at once, other items gather in _rewards until GetReward adds them to the saved state. When the
 * attempts run out, OutOfAttempts either offers more or goes to FinishGame, which reveals the
 * missed shapes and opens the finish window. The tutorial board skips the random choice and
 * placement.
 */
#include "minigames/gameman/game_man_logic.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "core/progress/progress.h"
#include "core/quit/quit_game.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "minigames/coins_animation.h"
#include "minigames/gameman/game_man_view.h"
#include "minigames/mini_games_timer_manager.h"

namespace {
constexpr int kSize = 5;
bool Owns(const char* suit) { return Progress::Player().boughtSuits.Get(suit); }
}  // namespace

engine::Random& GameManLogic::Rng() { return random ? *random : world().random(); }

void GameManLogic::OnEnable() {
    // The listeners hold a handle and not this, so a call that arrives after the component is gone
    // does nothing.
    engine::Handle<GameManLogic> self = this;
    quitToken_ = QuitGame::OnQuitAction.Add([self] {
        if (GameManLogic* l = self.Get()) l->TryToQuitGame();
    });
    tutorialToken_ = OnTutorialFinished.Add([self] {
        if (GameManLogic* l = self.Get()) l->OnTutorialFinishedAction();
    });
}

void GameManLogic::OnDisable() {
    QuitGame::OnQuitAction.Remove(quitToken_);
    OnTutorialFinished.Remove(tutorialToken_);
}

// Returns null for positions off the board, which lets TryPlace use it as its bounds check. x is
// the column and y the row, while the matrix is indexed row first.
GameManSlot* GameManLogic::Cell(int x, int y) const {
    GameManView* view = _gameManView.Get();
    if (!view || x < 0 || y < 0 || x >= kSize || y >= kSize) return nullptr;
    return view->slotsMatrix[y][x].Get();
}

std::vector<GameManSlot*> GameManLogic::Cells() const {
    std::vector<GameManSlot*> cells;
    if (GameManView* view = _gameManView.Get())
        for (const auto& s : view->slots)
            if (GameManSlot* cell = s.Get()) cells.push_back(cell);
    return cells;
}

void GameManLogic::Init() {
    _currentGamePhase = GamePhase::PrePlay;
    _boughtMoreAttempts = false;
    _rewards.clear();
    _attempts = _startAttempts;
    _activePatterns.clear();
    // Outside the tutorial this only chooses the patterns; the cells stay unfilled until
    // InitPatterns.
    SelectRandomPatterns();
    if (GameManView* view = _gameManView.Get()) view->EnableButtons();
}

// Scales the weights to bands that fill 0 to 100 and returns the index of the band holding r, or
// -1 when no weight is positive. Weights 30 and 10 give the bands 0 to 75 and 75 to 100, so r = 80
// picks index 1; r = 75 lies on both and goes to the first.
int GameManLogic::PickByPercent(const std::vector<float>& weights, int r) {
    float sum = 0;
    for (float w : weights) sum += std::max(0.0f, w);
    if (sum <= 0) return -1;
    float previous = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        float w = std::max(0.0f, weights[i]);
        float c = previous + w / sum * 100;
        // The last entry also takes an r above its upper bound, in case rounding leaves the sum of
        // the bands just under 100.
        if (w > 0 && previous <= r && (r <= c || i + 1 == weights.size())) return static_cast<int>(i);
        previous = c;
    }
    return -1;
}

std::vector<GameManPatternManager::PatternElement> GameManLogic::DrawTemplates() {
    using Element = GameManPatternManager::PatternElement;
    // A copy, so the removals and halvings below last for one draw only.
    std::vector<Element> working = patternManager.patternElements;
    auto first = [&](Item item) {
        return std::find_if(working.begin(), working.end(),
                            [item](const Element& e) { return e.currentItem == item; });
    };
    if (Progress::game().boostRevive >= 1)
        if (auto it = first(Item::Revive); it != working.end()) working.erase(it);
    // Owning both suits still halves once. Because PickByPercent rescales, a weight of 20 among
    // others totalling 80 falls from a 20% chance to 10 out of 90, about 11%.
    if (Owns("BoyScout") || Owns("Tank"))
        if (auto it = first(Item::SilverKey); it != working.end()) it->percentOfAppear /= 2;
    if (Owns("UltraForce") || Owns("Rasta"))
        if (auto it = first(Item::GoldenKey); it != working.end()) it->percentOfAppear /= 2;
    std::vector<Element> chosen;
    for (int n = 0; n < patternManager.countOfPatterns && !working.empty(); ++n) {
        std::vector<float> weights;
        for (const Element& e : working) weights.push_back(e.percentOfAppear);
        int pick = PickByPercent(weights, Rng().Range(0, 100));
        // Happens when the remaining templates have no positive weight. The turn is used up, so
        // the board gets fewer shapes than countOfPatterns.
        if (pick < 0) continue;
        chosen.push_back(working[pick]);
        // A drawn template leaves the pool, so one draw can't choose it twice.
        working.erase(working.begin() + pick);
    }
    return chosen;
}

void GameManLogic::SelectRandomPatterns() {
    // Until the tutorial flag is set, the fixed board is used in place of a random one.
    if (!Progress::tutorial().isGameMan) {
        if (GameManView* view = _gameManView.Get()) {
            view->ShowAttemptsPanel();
            view->thisTryTutorial = true;
        }
        GenerateTutorial();
        return;
    }
    CreateActivePatterns(DrawTemplates());
}

void GameManLogic::GenerateTutorial() {
    _activePatterns.clear();
    for (GameManSlot* cell : Cells()) cell->Refresh();
    struct Fixed {
        Item item;
        std::vector<std::pair<int, int>> cells;
    };
    const Fixed fixed[] = {{Item::Turbo, {{1, 3}, {2, 3}, {3, 3}}},
                           {Item::TripleRockets, {{0, 0}, {1, 1}, {1, 2}, {0, 2}}}};
    engine::Handle<GameManLogic> self = this;
    for (const Fixed& f : fixed) {
        auto pattern = std::make_unique<GameManPattern>(f.item, [self](GameManPattern& p) {
            if (GameManLogic* l = self.Get()) l->OnPatternCollected(p);
        });
        for (auto [x, y] : f.cells) {
            // Points are stored row first: cell (1, 3), column 1 and row 3, becomes {3, 1, true}.
            // Here they are board positions, whereas TryPlace treats a pattern's points as offsets
            // from a start cell.
            pattern->patternPointsList.push_back({y, x, true});
            if (GameManSlot* cell = Cell(x, y)) {
                cell->owner = pattern.get();
                cell->_currentItem = f.item;
                pattern->slots.push_back(cell);
            }
        }
        _activePatterns.push_back(std::move(pattern));
    }
    if (GameManView* view = _gameManView.Get()) view->SetupTopPanel();
}

// Shapes go into the list before coins, and InitPatterns relies on it: its placement loop stops at
// the first coin.
void GameManLogic::CreateActivePatterns(const std::vector<GameManPatternManager::PatternElement>& chosen) {
    engine::Handle<GameManLogic> self = this;
    auto make = [&](Item item) {
        return std::make_unique<GameManPattern>(item, [self](GameManPattern& p) {
            if (GameManLogic* l = self.Get()) l->OnPatternCollected(p);
        });
    };
    for (const auto& element : chosen) {
        auto pattern = make(element.currentItem);
        pattern->patternPointsList = GameManPattern::PointsOf(element);
        _activePatterns.push_back(std::move(pattern));
    }
    // Each count belongs to the coin item at the same index, so counts of 2 and 1 make two of the
    // first kind and one of the second. Counts beyond the known coin items are ignored.
    for (size_t k = 0; k < patternManager.countsOfCoins.size() && k < std::size(GameManSlot::kCoinItems);
         ++k) {
        for (int n = 0; n < patternManager.countsOfCoins[k]; ++n) {
            auto pattern = make(GameManSlot::kCoinItems[k]);
            pattern->patternPointsList = {{0, 0, true}};
            _activePatterns.push_back(std::move(pattern));
        }
    }
}

// Checks the whole pattern before writing anything, so a refusal leaves the board as it was.
// Points that are not part of the shape still need a free cell, and they reserve it as Empty
// against later shapes.
bool GameManLogic::TryPlace(GameManPattern& pattern, int a, int b) {
    const Item own = pattern._currentItem;
    for (const auto& p : pattern.patternPointsList) {
        int x = a + p.col, y = b + p.row;
        GameManSlot* cell = Cell(x, y);
        if (!cell || cell->_currentItem != Item::Undefined) return false;
        if (!p.shape) continue;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) continue;
                GameManSlot* n = Cell(x + dx, y + dy);
                // A shape cell may touch, corners included, only undecided cells or cells with the
                // same item. A cell reserved as Empty by an earlier shape refuses it as well; the
                // board's edge does not.
                if (n && n->_currentItem != Item::Undefined && n->_currentItem != own) return false;
            }
    }
    for (const auto& p : pattern.patternPointsList) {
        GameManSlot* cell = Cell(a + p.col, b + p.row);
        if (p.shape) {
            cell->owner = &pattern;
            cell->_currentItem = own;
            pattern.slots.push_back(cell);
        } else {
            cell->_currentItem = Item::Empty;
        }
    }
    return true;
}

bool GameManLogic::SetBigPattern(GameManPattern& pattern) {
    int before = _countOfRecursionsCalled++;
    // The counter is shared by the shapes of one board, and only ResetBoard sets it back. With a
    // limit of 10, calls one to nine would try a spot and the tenth would ask for a re-roll.
    if (before >= kPlacementAttempts - 1) {
        rerollNeeded_ = true;
        return false;
    }
    // Only starts that keep the pattern on the board are drawn: with a MaxCol of 2 these are
    // columns 0 to 2.
    int a = Rng().Range(0, kSize - pattern.MaxCol());
    int b = Rng().Range(0, kSize - pattern.MaxRow());
    return TryPlace(pattern, a, b);
}

void GameManLogic::ResetBoard() {
    if (GameManView* view = _gameManView.Get()) view->EnableButtons();
    _countOfRecursionsCalled = 0;
    GameManSlot::countOfAnimations = 0;
    // Cells name their pattern as owner, so they are refreshed while the patterns still exist.
    for (GameManSlot* cell : Cells()) cell->Refresh();
    for (auto& p : _activePatterns) p->Refresh();
    _activePatterns.clear();
}

void GameManLogic::InitPatterns() {
    // GenerateTutorial has already filled the cells of the tutorial board.
    if (!Progress::tutorial().isGameMan) return;
    rerollsOfLastBoard = 0;
    droppedShapes = 0;
    // Re-rolls start the placement afresh, a bounded number of times; a shape that still can't
    // be placed after that is dropped.
    while (true) {
        rerollNeeded_ = false;
        for (auto& p : _activePatterns) {
            if (p->IsCoin()) break;
            while (p->slots.empty() && !rerollNeeded_) SetBigPattern(*p);
            if (rerollNeeded_) break;
        }
        if (!rerollNeeded_) break;
        if (rerollsOfLastBoard >= kMaxRerolls) {
            // The last resort keeps the shapes already placed and tries every start cell, row by
            // row, for the others. It calls TryPlace directly, since SetBigPattern would refuse on
            // the spent counter.
            for (auto it = _activePatterns.begin(); it != _activePatterns.end();) {
                GameManPattern& p = **it;
                if (p.IsCoin() || !p.slots.empty()) {
                    ++it;
                    continue;
                }
                for (int b = 0; b + p.MaxRow() < kSize && p.slots.empty(); ++b)
                    for (int a = 0; a + p.MaxCol() < kSize && p.slots.empty(); ++a) TryPlace(p, a, b);
                if (!p.slots.empty()) {
                    ++it;
                    continue;
                }
                engine::Log::Warning(std::string("GameMan: a ") + GameManSlot::ItemName(p._currentItem) +
                                     " shape can't be placed on the board; it is left out");
                ++droppedShapes;
                it = _activePatterns.erase(it);
            }
            break;
        }
        ++rerollsOfLastBoard;
        // Clears the board and the attempt counter; the draw that follows may choose other shapes
        // than before.
        ResetBoard();
        SelectRandomPatterns();
    }
    // Coins accept only Undefined cells, so they come after the shapes and before the rest is
    // turned into Empty.
    SetCoins();
    for (GameManSlot* cell : Cells())
        if (cell->_currentItem == Item::Undefined) cell->_currentItem = Item::Empty;
    if (GameManView* view = _gameManView.Get()) view->SetupTopPanel();
}

void GameManLogic::SetCoins() {
    for (auto& p : _activePatterns) {
        if (!p->IsCoin()) continue;
        // A coin that finds no free cell within kCoinTries stays in the list without a slot and
        // doesn't appear on the board. Unlike shapes, coins may lie next to other items.
        for (int t = 0; t < kCoinTries; ++t) {
            int x = Rng().Range(0, kSize), y = Rng().Range(0, kSize);
            GameManSlot* cell = Cell(x, y);
            if (!cell || cell->_currentItem != Item::Undefined) continue;
            cell->owner = p.get();
            cell->_currentItem = p->_currentItem;
            p->slots.push_back(cell);
            break;
        }
    }
}

void GameManLogic::RefreshMap() {
    ResetBoard();
    SelectRandomPatterns();
    InitPatterns();
}

void GameManLogic::RefreshGame() {
    RefreshMap();
    _attempts = _startAttempts;
    _rewards.clear();
    _currentGamePhase = GamePhase::PrePlay;
    _boughtMoreAttempts = false;
    OnCountOfAttemptsChanged.Raise(_attempts);
}

void GameManLogic::AddAttempts(int count) {
    _attempts += count;
    OnCountOfAttemptsChanged.Raise(_attempts);
    if (GameManView* view = _gameManView.Get()) view->EnableButtons();
}

void GameManLogic::OnMoreAttemptBought() {
    Audio::PlayAction(Audio::Action::OnBuyGameMan);
    AddAttempts(_attemptsToBuy);
    // Makes the next OutOfAttempts end the game, so more attempts are offered once per game.
    _boughtMoreAttempts = true;
    _currentGamePhase = GamePhase::Play;
}

void GameManLogic::OnSlotOpened(Item item) {
    // Held at zero, so an extra call can't make the count negative.
    _attempts = std::max(0, _attempts - 1);
    OnCountOfAttemptsChanged.Raise(_attempts);
    if (_attempts == 0) OutOfAttempts();
    if (GameManView* view = _gameManView.Get()) view->OnSlotCollected(item);
}

void GameManLogic::OutOfAttempts() {
    GameManView* view = _gameManView.Get();
    if (view) view->DisableButtons();
    int shapes = 0;
    for (auto& p : _activePatterns)
        if (!p->IsCoin()) ++shapes;
    // Shapes may have been dropped or not drawn: if 3 were wanted and 2 are on the board, 2
    // rewards are enough to finish, and no attempts are offered for a shape that isn't there.
    int needed = std::min(patternManager.countOfPatterns, shapes);
    if (_boughtMoreAttempts || static_cast<int>(_rewards.size()) >= needed) {
        FinishGame();
        return;
    }
    _currentGamePhase = GamePhase::OutOfAttempts;
    if (view) view->SetupFinishWindow(_currentGamePhase, _rewards);
}

void GameManLogic::OnPatternCollected(GameManPattern& pattern) {
    if (!pattern.IsCoin()) {
        Audio::PlayAction(Audio::Action::OnCollectionGameMan);
        _rewards.push_back(pattern._currentItem);
        // Coins don't enter _rewards, so they neither count towards the rewards needed to finish
        // nor get paid again by GetReward.
        return;
    }
    Audio::PlayAction(Audio::Action::OnCoinsGameMan);
    if (!pattern.slots.empty())
        StartRoutine(PayCoins(pattern.slots.front(), GameManSlot::CoinAmount(pattern._currentItem)));
}

engine::Routine GameManLogic::PayCoins(engine::Handle<GameManSlot> cell, int amount) {
    // Both the view and the cell are looked up after this delay, since either may be gone by then.
    co_await engine::WaitSeconds(kCoinFlightDelay);
    GameManView* view = _gameManView.Get();
    CoinsAnimation* coins = view ? view->coinsAnimation.Get() : nullptr;
    if (!coins) {
        Progress::game().currency += amount;  // no flight to show it: paid all the same
        co_return;
    }
    if (GameManSlot* c = cell.Get())
        coins->pointA =
            c->CoinsBankTra ? c->CoinsBankTra : engine::Handle<engine::GameObject>(&c->gameObject());
    // Drops a callback left from an earlier use of the same animation.
    coins->OnAnimationFinished = nullptr;
    coins->Setup(amount, false, true);
    if (GameManSlot* c = cell.Get()) c->HideContents();
}

void GameManLogic::FinishGame() {
    _currentGamePhase = GamePhase::Finish;
    for (auto& p : _activePatterns) {
        if (p->IsCollected() || p->IsCoin()) continue;
        // The delay restarts for each shape, so missed shapes are revealed side by side, cell
        // after cell within each. Cells already open are skipped without taking a step: with the
        // first of three open, the others start after one and two steps.
        float delay = 0;
        for (const auto& s : p->slots) {
            GameManSlot* cell = s.Get();
            if (!cell || cell->_isOpened) continue;
            delay += kSolutionStep;
            cell->StartSolutionAnim(delay);
        }
    }
    StartRoutine(WaitSolution());
}

engine::Routine GameManLogic::WaitSolution() {
    double waited = 0;
    while (true) {
        co_await engine::WaitFrame();
        waited += world().clock().deltaTime;
        // The time limit opens the finish window even if the animation count never returns to
        // zero.
        if (GameManSlot::countOfAnimations <= 0 || waited > kFinishWaitLimit) break;
    }
    if (GameManView* view = _gameManView.Get()) view->SetupFinishWindow(_currentGamePhase, _rewards);
}

void GameManLogic::GetReward(const std::vector<Item>& rewards) {
    auto& g = Progress::game();
    // Each entry adds one, so an item listed twice counts twice. Items without a case, such as
    // coins, add nothing.
    for (Item item : rewards) {
        switch (item) {
            case Item::Magnet: ++g.boostMagnet; break;
            case Item::Turbo: ++g.boostTurbo; break;
            case Item::TripleRockets: ++g.boostTripleRockets; break;
            case Item::Revive: ++g.boostRevive; break;
            case Item::SilverKey: ++g.silverKeys; break;
            case Item::GoldenKey: ++g.goldenKeys; break;
            default: break;
        }
    }
}

void GameManLogic::SetTime() { Progress::game().lastGameManPlayedDate = MiniGamesTimerManager::NowText(); }

void GameManLogic::OnCloseGameClick() {
    // Before the first move there is nothing to confirm, and passing false keeps the stored date
    // of the last game unchanged.
    if (_currentGamePhase == GamePhase::PrePlay) {
        LeaveGame(false);
        return;
    }
    if (GameManView* view = _gameManView.Get()) view->OpenConfirmWindow();
}

void GameManLogic::TryToQuitGame() {
    GameManView* view = _gameManView.Get();
    // While the confirm window is open, a quit request goes to it instead of asking again.
    if (view && view->ConfirmWindowOpen()) {
        view->ConfirmClose();
        return;
    }
    OnCloseGameClick();
}

void GameManLogic::LeaveGame(bool fromGame) {
    CoinsAnimation::StopMusic();
    if (fromGame) SetTime();
    if (GameManView* view = _gameManView.Get()) view->CloseGame();
}
