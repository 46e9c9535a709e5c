// Writes the authored patterns and level lists as XML, the form the race reads from content/levels/.
#include <cstdio>
#include <filesystem>

#include "tools/pattern_export/authored_patterns.h"
#include "world/level/pattern_files.h"

int main(int argc, char** argv) {
    std::filesystem::path folder = argc > 1 ? argv[1] : DROVIK_LEVELS_DIR;
    if (!std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "No such folder: %s\n", folder.string().c_str());
        return 1;
    }
    AuthoredTrack track = BuildAuthoredTrack();
    PatternExporter exporter(folder);
    int failures = 0;
    for (const auto& pattern : track.patterns)
        if (!exporter.SavePattern(pattern)) ++failures;
    for (int n = 1; n <= PatternFiles::kNumOfLevels; ++n) {
        exporter.levelNode[n - 1] = track.levels[n - 1];
        if (!exporter.SaveLevel(n)) ++failures;
    }
    if (!exporter.SaveEndlessLevel(track.endless)) ++failures;
    std::printf("%zu patterns written to %s\n", track.patterns.size(), folder.string().c_str());
    return failures == 0 ? 0 : 1;
}
