#pragma once
// The logo scene's start-up: brings the core up once per run, and the end of the logo
// animation goes on to the preloader screen.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

// A scene started on its own (the --scene option) gets what the start-up chain sets up before any
// menu is built: the saved language for its labels and the saved music and sound switches.
void PrepareDirectStart();

class StartUpLoader : public engine::Component {
public:
    static constexpr const char* kNextScene = "FakePreloader";

    std::string version;  // the build's version text
    // Sprites the next screen shows at once. Built, it would load them all in its first frame
    // (a fifth of a second): they are loaded beforehand, one a frame, while the logo stands still.
    std::vector<std::string> nextScreenPictures;

    void Start() override;
    void ShowMenu();
    // Starts loading nextScreenPictures, one a frame (once).
    void LoadNextScreenPictures();
    void login() {}

private:
    engine::Routine LoadPictures();
    bool picturesStarted_ = false;
};

// Sits on the logo's animation player: the clip's last event ("Load") calls ShowMenu.
// A clip that is missing, broken or sends no "Load" can't hold the start up: the scene then goes on
// after `fallbackSeconds`, with one log line.
class NewLogoAnimTrigger : public engine::Component {
public:
    engine::Handle<StartUpLoader> startUpLoader;
    std::string clipName;
    float fallbackSeconds = 3.0f;

    void Awake() override;
    void Start() override;
    void Load();

private:
    engine::Routine LoadAfter(double seconds);
    bool loaded_ = false;
};
