#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Runs longer than these are refused as mistakes (about 19 days of frames, 11 days of seconds).
constexpr long long kMaxFrames = 100000000;
constexpr int kMaxSeconds = 1000000;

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
};

struct ParsedOptions {
    AppOptions options;
    int exitCode = -1;   // >= 0: stop now with this code (help, version, bad option)
    std::string output;  // what to print before stopping
};

ParsedOptions ParseOptions(const std::vector<std::string>& args, const std::string& programName);
std::string UsageText(const std::string& programName);

}  // namespace engine
