#pragma once
// The back key (Escape) for the whole game, on the persistent object "_quitChecker": does what
// the current game state asks for, then raises OnQuitAction for the open windows.
#include <string>

#include "engine/core/event.h"
#include "engine/object/component.h"

class QuitGame : public engine::Component {
public:
    static constexpr const char* kObjectName = "_quitChecker";
    static constexpr const char* kBackKey = "Escape";
    static constexpr const char* kLeaveKey = "ARE YOU SURE YOU WANT TO LEAVE THIS GAME?";
    static constexpr double kConfirmSeconds = 1.2;

    // Raised once for every press of the back key, after the per-state handling.
    static inline engine::Event<> OnQuitAction;

    void Update() override;
    // One press of the back key (what Update does when the key went down).
    void OnBackKey();
    // The quit request: a second press inside the confirmation window quits.
    void Escape();
    engine::Routine escapeTrueForSeconds(double delay);

    bool isEscape = false;
    // The text of the last toast asked for (the platform may show nothing).
    std::string lastToast;
};
