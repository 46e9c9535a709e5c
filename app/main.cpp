/*
 * Turns the command line into options, then runs the application with a callback that registers
 * the game's content.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_content.h"
#include "core/game/start_up_loader.h"
#include "engine/app/application.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    engine::ProgramInfo program;
    program.name = "drovik2";
    program.version = DROVIK_VERSION;
    program.title = "Drovik 2";
    program.organisation = "Drovik";
    program.folder = "Drovik2";
    engine::ParsedOptions parsed = engine::ParseOptions(args, program);
    // A negative code means carry on. Zero or more ends the program here, with its text on stdout
    // for 0 and on stderr for a failure.
    if (parsed.exitCode >= 0) {
        std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    // A scene other than the first one is opened without the start-up chain before it.
    const bool directStart = !parsed.options.scene.empty() && parsed.options.scene != kFirstScene;
    engine::Application app(parsed.options);
    return app.Run(
        [directStart](engine::World& world, engine::Platform& platform) {
            // Content is registered before the direct-start preparation.
            RegisterGameContent(world, platform);
            if (directStart) PrepareDirectStart();
        },
        kFirstScene);
}
