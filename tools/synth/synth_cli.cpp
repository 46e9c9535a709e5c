// The command line of drovik_synth.
#include <cmath>
#include <cstdio>
#include <ostream>

#include "tools/synth/synth.h"

namespace synth {
namespace {

const char* kUsage =
    "usage: drovik_synth [--out-dir DIR | -o FILE.wav] [--stats] RECIPE.json...\n"
    "  Renders each recipe to DIR/<recipe name>.wav (16-bit PCM, 44100 Hz).\n"
    "  --stats prints length, channels, peak and RMS of each sound.\n";

// Converts a linear level to decibels: 1.0 gives 0.0 and 0.5 gives -6.0. The logarithm of 0 is
// minus infinity, so silence is reported as a fixed -120.0.
std::string Db(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v > 0 ? 20.0 * std::log10(v) : -120.0);
    return buf;
}

}  // namespace

// Reads all arguments before rendering, so a usage mistake ends with 2 and writes no sound. After
// that the code is 1 if at least one recipe failed and 0 otherwise.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::filesystem::path outDir = ".";
    std::filesystem::path outFile;
    bool stats = false;
    std::vector<std::filesystem::path> recipes;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The value is taken by moving i past it, so it is never itself read as an option or a
        // recipe; given twice, the last one wins.
        if (a == "--out-dir" || a == "-o") {
            if (i + 1 >= args.size()) {
                err << "drovik_synth: " << a << " needs a value\n" << kUsage;
                return 2;
            }
            (a == "-o" ? outFile : outDir) = args[++i];
        } else if (a == "--stats") {
            stats = true;
        } else if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            err << "drovik_synth: unknown option " << a << "\n" << kUsage;
            return 2;
        } else {
            recipes.emplace_back(a);
        }
    }
    if (recipes.empty()) {
        err << "drovik_synth: no recipe given\n" << kUsage;
        return 2;
    }
    // One file cannot hold several sounds: each recipe would overwrite the one before.
    if (!outFile.empty() && recipes.size() != 1) {
        err << "drovik_synth: -o takes exactly one recipe\n";
        return 2;
    }
    int failures = 0;
    for (const auto& path : recipes) {
        // The try sits inside the loop, so a broken recipe is counted and the next ones are still
        // rendered.
        try {
            Recipe recipe = LoadRecipe(path);
            Audio audio = Render(recipe);
            // With -o the output directory plays no part.
            std::filesystem::path target = outFile.empty() ? outDir / (recipe.name + ".wav") : outFile;
            if (!WriteWav(target, audio)) {
                err << "drovik_synth: " << target.string() << ": cannot be written\n";
                ++failures;
                continue;
            }
            if (stats) {
                Stats s = Measure(audio);
                out << recipe.name << ": " << audio.Seconds() << " s, " << audio.channels << " ch, peak "
                    << Db(s.peak) << " dBFS, rms " << Db(s.rms) << " dBFS\n";
            }
        } catch (const std::exception& e) {
            err << "drovik_synth: " << e.what() << "\n";
            ++failures;
        }
    }
    return failures ? 1 : 0;
}

}  // namespace synth
