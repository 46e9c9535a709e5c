#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Runs longer than these are refused as mistakes (about 19 days of frames, 11 days of seconds).
constexpr long long kMaxFrames = 100000000;
constexpr int kMaxSeconds = 1000000;

// What the program tells the engine about itself: the engine names nothing of its own.
struct ProgramInfo {
    std::string name = "program";  // the command: usage, --version and messages on standard error
    std::string version = "0";
    std::string title = "Program";  // the window's title
    // The user folder when --data-dir is not given: <the platform's user data>/<organisation>/<folder>.
    std::string organisation = "Program";
    std::string folder = "Program";
};

struct AppOptions {
    bool headless = false;
    int64_t frames = -1;  // quit after this many frames
    double seconds = -1;  // or after this much frame time
    std::string dataDir;  // empty: the platform's user folder
    std::optional<uint64_t> seed;
    std::string inputFile;
    bool trace = false;
    std::string screenshot;
    double screenshotAt = 0;
    std::string scene;       // start here instead of the first scene
    std::string contentDir;  // empty: the build's content folder
    bool verbose = false;
    bool dev = false;  // development mode
    ProgramInfo program;
};

struct ParsedOptions {
    AppOptions options;
    int exitCode = -1;   // >= 0: stop now with this code (help, version, bad option)
    std::string output;  // what to print before stopping
};

ParsedOptions ParseOptions(const std::vector<std::string>& args, const ProgramInfo& program);
// The same with only the command's name known.
ParsedOptions ParseOptions(const std::vector<std::string>& args, const std::string& programName);
std::string UsageText(const std::string& programName);

}  // namespace engine
