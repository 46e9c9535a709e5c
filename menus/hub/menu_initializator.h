#pragma once
// The menu scene's start-up: the first-race tutorial check each time the menu starts and the
// game-service connection once per run of the process.
#include <functional>

#include "engine/object/component.h"

class MenuInitializator : public engine::Component {
public:
    static inline bool isConnectionTried = false;
    // The first-race tutorial's check (the race HUD's tutorial registers it).
    static inline std::function<void()> InitTutorial;

    void Start() override;
    static void InitGameCenter();
    static void InitMenu();
};
