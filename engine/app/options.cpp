/*
 * Reads the command line into AppOptions, going through the arguments once from left to right. A
 * result whose exitCode is still -1 means the program should run; --help and --version set 0 and a
 * bad option sets 2, each with text to print. The first of these ends the parsing, so later
 * arguments aren't looked at. When an option is repeated, the last value stays.
 */
#include "engine/app/options.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace engine {

std::string UsageText(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --headless            no window and no audio; a virtual clock of exactly 1/60 s a frame\n"
           "  --frames N            quit after N frames\n"
           "  --seconds S           quit after S seconds of frame time\n"
           "  --data-dir DIR        keep the saved game and other user files in DIR\n"
           "  --seed N              seed the random source\n"
           "  --input FILE          scripted input: '<s> tap <x> <y>', '<s> key <name>',\n"
           "                        '<s> drag <x1> <y1> <x2> <y2> <duration>', '<s> type <text>',\n"
           "                        '<s> down|move|up <finger> <x> <y>' (1280x720 pixels, top left)\n"
           "  --trace               print scene loads, state changes and clicks on standard output\n"
           "  --screenshot FILE     write a PNG of the frame shown at --at seconds (windowed)\n"
           "  --at S                when to take the screenshot (default 0)\n"
           "  --scene NAME          start in that scene\n"
           "  --content-dir DIR     read game data from DIR\n"
           "  --verbose             debug log lines too\n"
           "  --dev                 development mode: development keys, panels and test scenes\n"
           "  --help, --version\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args, const std::string& programName) {
    // Version, title and folders keep the ProgramInfo defaults, so --version prints "0" after the
    // name.
    ProgramInfo info;
    info.name = programName;
    return ParseOptions(args, info);
}

ParsedOptions ParseOptions(const std::vector<std::string>& args, const ProgramInfo& info) {
    ParsedOptions r;
    AppOptions& o = r.options;
    o.program = info;
    const std::string& program = info.name;
    // Fills the shared result with code 2 and one line for the user, then returns a copy, so each
    // refusal below is a single return.
    auto bad = [&](const std::string& why) {
        r.exitCode = 2;
        r.output = program + ": " + why + " (see --help)\n";
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves i past it, so the loop doesn't read it as
        // an option. It isn't checked for dashes: "--scene --dev" asks for a scene named "--dev".
        // With no argument left it returns false and leaves out alone.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            r.exitCode = 0;
            r.output = UsageText(program);
            return r;
        } else if (a == "--version") {
            r.exitCode = 0;
            r.output = program + " " + info.version + "\n";
            return r;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--frames") {
            char* end = nullptr;
            if (!value(v)) return bad("--frames needs a number");
            long long n = std::strtoll(v.c_str(), &end, 10);
            // *end is the terminator only when the whole text was used, so "12x" is refused. An
            // empty text also ends there, hence its own test.
            if (*end || v.empty() || n < 0) return bad("--frames needs a whole number, not '" + v + "'");
            // Also catches numbers too big for the type: strtoll returns the largest long long for
            // them, which is over the limit.
            if (n > kMaxFrames) return bad("--frames can be at most " + std::to_string(kMaxFrames));
            o.frames = n;
        } else if (a == "--seconds" || a == "--at") {
            char* end = nullptr;
            if (!value(v)) return bad(a + " needs a number of seconds");
            double s = std::strtod(v.c_str(), &end);
            // strtod accepts "inf" and "nan" and turns an overflow such as 1e999 into infinity;
            // isfinite refuses them all.
            if (*end || v.empty() || !std::isfinite(s) || s < 0)
                return bad(a + " needs a number of seconds, not '" + v + "'");
            if (s > kMaxSeconds)
                return bad(a + " can be at most " + std::to_string(kMaxSeconds) + " seconds");
            (a == "--seconds" ? o.seconds : o.screenshotAt) = s;
        } else if (a == "--seed") {
            char* end = nullptr;
            if (!value(v)) return bad("--seed needs a number");
            unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            // strtoull takes a minus sign and wraps, so "-1" would become 18446744073709551615;
            // the sign is refused instead.
            if (*end || v.empty() || v[0] == '-') return bad("--seed needs a whole number, not '" + v + "'");
            o.seed = n;
        } else if (a == "--data-dir") {
            // The value goes straight into the option, so the second test refuses an empty
            // argument. The other text options below work the same way.
            if (!value(o.dataDir) || o.dataDir.empty()) return bad("--data-dir needs a folder");
        } else if (a == "--input") {
            if (!value(o.inputFile) || o.inputFile.empty()) return bad("--input needs a file");
            // With an error code is_directory doesn't throw. A path that doesn't exist passes here
            // and is reported when the script is loaded.
            std::error_code ec;
            if (std::filesystem::is_directory(o.inputFile, ec))
                return bad("--input names a folder, not a file: " + o.inputFile);
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return bad("--screenshot needs a file");
        } else if (a == "--scene") {
            if (!value(o.scene) || o.scene.empty()) return bad("--scene needs a scene name");
        } else if (a == "--content-dir") {
            if (!value(o.contentDir) || o.contentDir.empty()) return bad("--content-dir needs a folder");
        } else {
            return bad("unknown option '" + a + "'");
        }
    }
    // exitCode is still -1 here, which tells the caller to go on and run.
    return r;
}

}  // namespace engine
