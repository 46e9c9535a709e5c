#pragma once
// The logo scene's start-up: brings the core up once per run, and the end of the logo
// animation goes on to the preloader screen.
#include <string>

#include "engine/core/handle.h"
#include "engine/object/component.h"

class StartUpLoader : public engine::Component {
public:
    static constexpr const char* kNextScene = "FakePreloader";

    std::string version;  // the build's version text

    void Start() override;
    void ShowMenu();
    void login() {}
};

// Sits on the logo's animation player: the clip's last event ("Load") calls ShowMenu.
class NewLogoAnimTrigger : public engine::Component {
public:
    engine::Handle<StartUpLoader> startUpLoader;

    void Awake() override;
    void Load();
};
