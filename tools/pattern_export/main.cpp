// Writes the authored level patterns and level lists as XML, the form the race reads from content/levels/.
//   drovik_pattern_export [folder]          check the track, then write it
//   drovik_pattern_export --check [folder]  check the track and that the folder holds it as written
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "tools/pattern_export/authored_patterns.h"
#include "world/level/pattern_checks.h"
#include "world/level/pattern_files.h"
#include "world/triggers/game_trigger.h"

namespace {

// Builds the authored track in memory, checks it, and then either compares it with the files in
// the folder or writes it there. ReadEnemies and the trigger action list supply the names that
// CheckTrack accepts. Complaints from all checks go into one list, and a single entry ends the run
// with exit code 1 before anything is written. ReadFile returns an empty string for a file it
// can't open, so in check mode a missing file shows up as one that differs.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The enemy names of the combat table (every kind in every location, the bosses, the main boss).
void ReadEnemies(const std::filesystem::path& table, PatternCheckRules& rules) {
    // A missing or unparsable table leaves the rules as they were. The last argument of parse
    // turns exceptions off, so bad JSON comes back as a discarded value.
    if (!std::filesystem::exists(table)) return;
    nlohmann::json t = nlohmann::json::parse(ReadFile(table), nullptr, false);
    if (t.is_discarded()) return;
    std::vector<std::string> suffixes;
    for (const auto& l : t.value("locations", nlohmann::json::array()))
        suffixes.push_back(l.value("suffix", ""));
    // With no locations listed, one empty suffix still lets each kind in under its plain name.
    // With suffixes "" and "_L2", the kind Dcr_Enemy_01 gives Dcr_Enemy_01 and Dcr_Enemy_01_L2.
    if (suffixes.empty()) suffixes.push_back("");
    for (const auto& k : t.value("kinds", nlohmann::json::array()))
        for (const std::string& s : suffixes) rules.enemies.insert(k.value("name", "") + s);
    // Bosses carry their full name, so no suffix is added. They go into both sets because they are
    // placed as enemies too.
    for (const auto& b : t.value("bosses", nlohmann::json::array())) {
        rules.enemies.insert(b.value("name", ""));
        rules.bosses.insert(b.value("name", ""));
    }
    // The fallback is the name MainBoss() places in its arena.
    const std::string main = t.value("mainBoss", nlohmann::json::object()).value("name", "Dcr_Sentinel_05");
    rules.enemies.insert(main);
    rules.bosses.insert(main);
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::filesystem::path folder = DROVIK_LEVELS_DIR;
    // Any argument other than --check is taken as the folder, and the last one given wins.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--check")
            check = true;
        else
            folder = a;
    }
    if (!std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "No such folder: %s\n", folder.string().c_str());
        return 1;
    }
    AuthoredTrack track = BuildAuthoredTrack();
    PatternCheckRules rules;
    // The combat table is found beside the levels folder: content/levels leads to
    // content/combat/Combat.json.
    ReadEnemies(folder.parent_path() / "combat" / "Combat.json", rules);
    for (const char* a : GameTrigger::kActions) rules.actions.insert(a);
    PatternTrack all{track.patterns, {}, track.endless};
    for (const auto& l : track.levels) all.levels.push_back(l);
    all.levels.pop_back();  // the test drive closes on no boss
    std::vector<std::string> problems = CheckTrack(all, rules);
    // The fifth list was left out of CheckTrack, so its pattern names are looked up here.
    for (const std::string& n : track.levels[4].patternNames)
        if (!std::count_if(track.patterns.begin(), track.patterns.end(),
                           [&](const auto& p) { return p.name == n; }))
            problems.push_back("Level_5: no pattern \"" + n + "\"");
    if (check) {
        for (const auto& p : track.patterns) {
            // Normalize changes its argument, so it works on a copy and the track stays as
            // authored. The comparison is of the whole text, so any difference in a file counts.
            GameNode::PatternNode normal = p;
            PatternExporter::Normalize(normal);
            if (ReadFile(folder / (p.name + ".xml")) != PatternFiles::PatternXml(normal))
                problems.push_back(p.name + ".xml is not the authored pattern (run drovik_pattern_export)");
        }
        // Level numbers start at 1 and the array at 0. The array has five entries, so kNumOfLevels
        // must not exceed 5.
        for (int n = 1; n <= PatternFiles::kNumOfLevels; ++n)
            if (ReadFile(folder / (PatternFiles::LevelFileName(n) + ".xml")) !=
                PatternFiles::LevelXml(track.levels[n - 1]))
                problems.push_back(PatternFiles::LevelFileName(n) + ".xml is not the authored list");
        if (ReadFile(folder / (std::string(PatternFiles::kEndlessList) + ".xml")) !=
            PatternFiles::LevelXml(track.endless))
            problems.push_back("Level_Endless.xml is not the authored list");
        // The checks above find authored patterns whose file is missing or different; this finds
        // pattern files that no authored pattern accounts for.
        std::set<std::string> authored;
        for (const auto& p : track.patterns) authored.insert(p.name + ".xml");
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string f = entry.path().filename().string();
            if (PatternFiles::IsPatternFileName(f) && !authored.count(f))
                problems.push_back(f + " is not authored");
        }
    }
    for (const std::string& p : problems) std::fprintf(stderr, "pattern check: %s\n", p.c_str());
    if (!problems.empty()) return 1;
    // Check mode returns before the exporter is created.
    if (check) {
        std::printf("%zu patterns and %d lists checked\n", track.patterns.size(),
                    PatternFiles::kNumOfLevels + 1);
        return 0;
    }
    PatternExporter exporter(folder);
    // A failed save is counted and the rest are still tried; any failure makes the exit code 1.
    int failures = 0;
    for (const auto& pattern : track.patterns)
        if (!exporter.SavePattern(pattern)) ++failures;
    for (int n = 1; n <= PatternFiles::kNumOfLevels; ++n) {
        // SaveLevel is given only the number, so the list has to be in the exporter first.
        exporter.levelNode[n - 1] = track.levels[n - 1];
        if (!exporter.SaveLevel(n)) ++failures;
    }
    if (!exporter.SaveEndlessLevel(track.endless)) ++failures;
    std::printf("%zu patterns written to %s\n", track.patterns.size(), folder.string().c_str());
    return failures == 0 ? 0 : 1;
}
