#pragma once
// The mail box's view (scene "mailbox"). So far only its out-of-fuel window.
#include "core/game/game.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"

class mailBoxView : public engine::Component {
public:
    engine::Handle<engine::GameObject> shade;
    engine::Handle<engine::GameObject> mailWindow;
    engine::Handle<engine::GameObject> endFuelWindow;

    // Opens the mail box on its out-of-fuel window and enters the mail-box state.
    void ShowEndFuel();
    // Closes it and gives the state that was current before back to the game manager.
    void CloseEndFuel();

    Game::gameState rememberedState() const { return state_; }

private:
    Game::gameState state_ = Game::gameState::None;
    bool open_ = false;
};
