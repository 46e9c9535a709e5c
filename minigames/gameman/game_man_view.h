#pragma once
// The GameMan screen over the menu: the 5 × 5 board, counters of coins and boosters, the attempts
// left and a top panel that tracks each hidden shape; around it the pre-game, finish and
// close-confirm windows. Activating the root "GameManRoot" opens a new game.
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/ui/ui_event.h"
#include "minigames/gameman/game_man_logic.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class CoinsAnimation;
class GameManCloseConfirmWindow;
class GameManFinishWindow;
class GameManPreGameWindow;

class GameManView : public engine::Component {
public:
    static constexpr int size = 5;
    static constexpr const char* kRootName = "GameManRoot";

    struct TopPanelIco {
        GameManSlot::Item itemType = GameManSlot::Item::Empty;
        engine::Handle<engine::GameObject> root;  // the whole icon, hidden when its shape is missing
        engine::Handle<engine::GameObject> ico;   // one child per item, named like the item
        // One marker and one lit image per cell, for shapes of up to 4, of 5 and of 6 cells.
        std::vector<engine::Handle<engine::GameObject>> progressObjects4, progressImages4, progressObjects5,
            progressImages5, progressObjects6, progressImages6;
    };

    void UpdateValues();
    void SetCountOfAttempts(int count);
    void OnClickBuyCoins();
    void SetupPreGameWindow();
    void ClosePreGameWindow();
    void SetupFinishWindow(GameManLogic::GamePhase phase, const std::vector<GameManSlot::Item>& rewards);
    void CloseFinishWindow();
    void OpenConfirmWindow();
    void CloseConfirmWindow();
    bool ConfirmWindowOpen() const;
    // The confirm window's yes: leave the game in progress (the cooldown starts).
    void ConfirmClose();
    void ShowAttemptsPanel();
    void EnableButtons();
    void DisableButtons();
    void RefreshSlots();
    void SetupTopPanel();
    void OnSlotCollected(GameManSlot::Item item);
    void CloseGame();

    void OnEnable() override;
    void OnDisable() override;

    engine::Handle<engine::Button> _refreshButton, _closeButton, buyCoins;
    engine::Handle<engine::Text> _attemptsCountText, _countOfCoins, _countOfTurbo, _countOfMagnet,
        _countOfTripleRockets, _countOfRevives, _countOfSilverKeys, _countOfGoldenKeys;
    engine::Handle<GameManLogic> _gameManLogic;
    engine::Handle<GameManFinishWindow> _gameManFinishWindow;
    engine::Handle<GameManPreGameWindow> _gameManPreGameWindow;
    engine::Handle<GameManCloseConfirmWindow> _gameManCloseConfirmWindow;
    engine::Handle<CoinsAnimation> coinsAnimation;
    std::vector<TopPanelIco> _topPanelIcons;
    std::vector<engine::Handle<GameManSlot>> slots;
    engine::Handle<GameManSlot> slotsMatrix[size][size];
    bool thisTryTutorial = false;

private:
    engine::Routine StartSetup();
    engine::Routine OpenFinish(GameManLogic::GamePhase phase, std::vector<GameManSlot::Item> rewards);
    engine::ListenerId refreshListener_ = 0, closeListener_ = 0, buyListener_ = 0;
    engine::EventToken attemptsToken_ = 0;
    bool subscribed_ = false;
};
