#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/app/options.h"
#include "engine/platform/platform.h"

namespace engine {

class World;

// Runs the program: picks the platform (a window, or the null twin for --headless), opens the
// preference store in the data folder, makes the World, feeds it events and scripted input, and
// steps it at 60 frames a second until something asks to quit.
class Application {
public:
    using Setup = std::function<void(World&, Platform&)>;

    explicit Application(AppOptions options);
    ~Application();

    // Exit code: 0 after a normal quit, 1 when the program can't start, 2 for a bad input script.
    int Run(const Setup& setup, const std::string& firstScene);

    static Application* Current();
    Platform& platform() { return *platform_; }
    const AppOptions& options() const { return options_; }
    const std::string& dataDir() const { return dataDir_; }

private:
    AppOptions options_;
    std::unique_ptr<Platform> platform_;
    std::string dataDir_;
};

}  // namespace engine
