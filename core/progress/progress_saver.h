#pragma once
#include <functional>

#include "engine/object/component.h"

// Saves the saved state after every scene load, when the app is paused and when it is resumed,
// and when it quits. Lives on the persistent object "_progress".
class ProgressSaver : public engine::Component {
public:
    static constexpr const char* kObjectName = "_progress";

    std::function<bool()> save;

    // Makes "_progress" with this component in the current world; nothing without a world.
    static ProgressSaver* AttachToCurrentWorld(std::function<bool()> save);

    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Run();
};
