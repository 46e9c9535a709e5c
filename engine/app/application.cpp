#include "engine/app/application.h"

#include <cstdio>
#include <filesystem>

#include "engine/app/input_script.h"
#include "engine/app/instance_lock.h"
#include "engine/app/quit_signals.h"
#include "engine/app/trace.h"
#include "engine/core/log.h"
#include "engine/data/preference_store.h"
#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
Application* g_app = nullptr;
constexpr double kFrameSeconds = 1.0 / 60.0;
}  // namespace

Application::Application(AppOptions options) : options_(std::move(options)) { g_app = this; }

Application::~Application() {
    if (g_app == this) g_app = nullptr;
}

Application* Application::Current() { return g_app; }

int Application::Run(const Setup& setup, const std::string& firstScene) {
    Log::SetMinimumLevel(options_.verbose ? LogLevel::Debug : LogLevel::Info);
    const char* command = options_.program.name.c_str();  // what messages on standard error start with
    if (!options_.contentDir.empty()) Resources::SetRoot(options_.contentDir);

    if (options_.headless) {
        platform_ = CreateNullPlatform();
    } else {
        WindowOptions window;
        window.title = options_.program.title;
        platform_ = CreateSdlPlatform(window);
        if (!platform_) {
            std::fprintf(stderr,
                         "%s: no window could be opened; run with --headless where there is no display\n",
                         command);
            return 1;
        }
    }

    // From here on a quit signal is only noted; the first frame sees it and leaves through the quit
    // path, so a signal during start-up (content still loading) still saves the game.
    InstallQuitSignals();

    // The World owns the saved game's store. It lives in the data folder; if it can't be opened the
    // game still runs, on the World's store in memory, and says so.
    World world;
    dataDir_ = options_.dataDir.empty()
                   ? DefaultDataDir(options_.program.organisation, options_.program.folder)
                   : options_.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    // Two games on one saved game would overwrite each other's progress.
    InstanceLock instanceLock;
    if (!instanceLock.Acquire(dataDir_)) {
        std::fprintf(stderr, "%s: another game is already running with the data folder %s\n", command,
                     dataDir_.c_str());
        return 1;
    }
    std::string dbPath = (std::filesystem::path(dataDir_) / "prefs.db").string();
    if (auto store = PreferenceStore::Open(dbPath))
        world.InstallService(std::move(store));
    else
        Log::Error("The saved game can't be kept this time: " + dbPath + " can't be opened");

    std::optional<InputScript> script;
    if (!options_.inputFile.empty()) {
        std::string error;
        script = InputScript::Load(options_.inputFile, error);
        if (!script) {
            std::fprintf(stderr, "%s: %s\n", command, error.c_str());
            return 2;
        }
    }

    if (options_.seed) world.random().Seed(*options_.seed);
    world.SetDevMode(options_.dev);
    Input& input = world.AddSystem<Input>(platform_->ScreenWidth(), platform_->ScreenHeight());
    Trace::Enable(options_.trace);
    world.sceneLoaded.Add([](const std::string& name, LoadSceneMode) { Trace::Line("scene", name); });

    if (setup) setup(world, *platform_);
    const std::string startScene = options_.scene.empty() ? firstScene : options_.scene;
    if (!world.HasScene(startScene)) {
        std::string names;
        for (const std::string& name : world.SceneNames()) names += (names.empty() ? "" : ", ") + name;
        std::fprintf(stderr, "%s: there is no scene '%s'; the scenes are: %s\n", command, startScene.c_str(),
                     names.c_str());
        return 2;
    }
    world.LoadScene(startScene);
    int exitCode = 0;

    bool screenshotTaken = options_.screenshot.empty();
    bool screenshotEndsRun = !options_.screenshot.empty() && options_.seconds < 0 && options_.frames < 0;
    if (!options_.screenshot.empty() && options_.headless) {
        Log::Warning("--screenshot needs a window; it is ignored with --headless");
        screenshotTaken = true;
        screenshotEndsRun = false;
    }

    // A script is timed by the game's clock: with one, a window steps the game by whole frames as a
    // headless run does (however long a frame takes to draw), so one script drives both alike.
    const bool wholeFrames = options_.headless || script.has_value();
    std::vector<PlatformEvent> events;
    bool appPaused = false;
    double lastFrameStart = platform_->Now();
    double delta = kFrameSeconds;
    while (true) {
        double frameStart = platform_->Now();
        if (!wholeFrames) {
            delta = frameStart - lastFrameStart;
            if (world.clock().frameCount == 0) delta = kFrameSeconds;
        }
        lastFrameStart = frameStart;

        events.clear();
        platform_->PollEvents(events);
        for (const auto& e : events) {
            switch (e.type) {
                case PlatformEvent::Type::Quit: world.RequestQuit(); break;
                // Focus loss and minimise often come together: the game pauses once and resumes once.
                case PlatformEvent::Type::FocusLost:
                    if (!appPaused) world.NotifyPause(appPaused = true);
                    input.Queue(e);  // releases held keys and touches
                    break;
                case PlatformEvent::Type::FocusGained:
                    if (appPaused) world.NotifyPause(appPaused = false);
                    break;
                default: input.Queue(e);
            }
        }
        if (QuitSignalReceived()) world.RequestQuit();
        if (world.quitRequested()) break;
        double frameTime = world.clock().realtimeSinceStartup + delta;
        if (script) script->Feed(frameTime, input);

        platform_->BeginFrame();
        world.Step(delta);
        if (!screenshotTaken && world.clock().realtimeSinceStartup + 1e-9 >= options_.screenshotAt) {
            screenshotTaken = true;
            if (platform_->SaveScreenshot(options_.screenshot)) {
                Log::Info("Screenshot written to " + options_.screenshot);
            } else {
                Log::Error("The screenshot can't be written to " + options_.screenshot);
                exitCode = 1;
                world.RequestQuit();
            }
            if (screenshotEndsRun) world.RequestQuit();
        }
        platform_->Present();

        if (options_.frames >= 0 && world.clock().frameCount >= options_.frames) world.RequestQuit();
        if (options_.seconds >= 0 && world.clock().realtimeSinceStartup + 1e-9 >= options_.seconds)
            world.RequestQuit();
        if (world.quitRequested()) break;

        if (options_.headless) {
            platform_->AdvanceVirtualTime(kFrameSeconds);
        } else {
            platform_->SleepUntil(frameStart + kFrameSeconds);
        }
    }

    // The quit path: everything that saves on quit does so now, then the store is flushed.
    world.NotifyQuit();
    world.Service<PreferenceStore>().Save();
    return exitCode;
}

}  // namespace engine
