/*
 * Turns pattern and level list records into XML text and back. Resources and the exporter's level
 * lists are read through the same Parse step, which logs a failure and brings a good record into
 * range. PatternExporter works on one folder: SavePattern normalizes and writes a pattern, while
 * SaveLevel writes out a levelNode slot. GetAllXMLs refills those slots from disk, so it has to
 * run before they are edited, not between an edit and its save.
 */
#include "world/level/pattern_files.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "core/config/xml.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "world/level/level_ranges.h"
#include "world/level/pattern_checks.h"

using engine::Log;
using GameNode::LevelNode;
using GameNode::PatternNode;

namespace PatternFiles {

namespace {
std::string Lower(std::string s) {
    // tolower is undefined for negative values other than EOF, so each char goes through unsigned
    // char first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

template <class T>
std::optional<T> Parse(const std::string& text, const std::string& source) {
    std::string error;
    auto record = XML::Deserialize<T>(text, &error, source);
    if (!record)
        Log::Error("Document cannot be deserialized : " + source + " (" + error + ")");
    else
        level_ranges::Apply(*record, source);
    return record;
}
}  // namespace

std::string LevelFileName(int levelNum) { return "Level_" + std::to_string(levelNum); }

std::string PatternXml(const PatternNode& pattern) { return XML::Serialize(pattern); }
std::string LevelXml(const LevelNode& level) { return XML::Serialize(level); }

std::optional<PatternNode> ParsePattern(const std::string& text, const std::string& source) {
    return Parse<PatternNode>(text, source);
}
std::optional<LevelNode> ParseLevel(const std::string& text, const std::string& source) {
    return Parse<LevelNode>(text, source);
}

std::optional<PatternNode> LoadPattern(const std::string& name) {
    const std::string resource = std::string(kFolder) + "/" + name;
    auto text = engine::Resources::LoadText(resource);
    if (!text) return std::nullopt;
    return ParsePattern(*text, resource);
}

static LevelNode LoadList(const std::string& fileName) {
    const std::string resource = std::string(kFolder) + "/" + fileName;
    auto text = engine::Resources::LoadText(resource);
    if (!text) return {};
    // A missing list, one that can't be parsed and an empty one all come back as an empty
    // LevelNode, so a caller can't tell them apart.
    return ParseLevel(*text, resource).value_or(LevelNode{});
}

LevelNode LoadLevel(int levelNum) {
    if (levelNum < 1 || levelNum > kNumOfLevels) {
        Log::Error("No level list " + std::to_string(levelNum));
        return {};
    }
    return LoadList(LevelFileName(levelNum));
}

LevelNode LoadEndlessLevel() { return LoadList(kEndlessList); }

bool IsPatternFileName(const std::string& fileName) {
    // Ignores case, and keeps lists such as Level_1, which share the folder, out of the library.
    return Lower(fileName).find("pattern") != std::string::npos;
}

std::vector<PatternNode> LoadLibrary() {
    std::vector<PatternNode> library;
    std::set<std::string> names;
    for (const std::string& name : engine::Resources::List(kFolder)) {
        if (!IsPatternFileName(name)) continue;
        auto pattern = LoadPattern(name);
        if (!pattern) continue;
        // Lists find patterns by the name they hold: one without a name can't be placed, and of
        // two with the same name only the first could be.
        if (pattern->name.empty()) {
            Log::Error("Pattern " + name + " has no name and is left out of the library");
            continue;
        }
        if (!names.insert(pattern->name).second) {
            Log::Error("Pattern " + name + " is named " + pattern->name +
                       " like one read before it and is left out of the library");
            continue;
        }
        // Random patterns carry names instead of ground, so they pass without strips or width.
        if (!pattern->HasExtent() && !pattern->isRandom) {
            Log::Error("Pattern " + name + " has no ground strips and is left out of the library");
            continue;
        }
        if (!pattern->isRandom && pattern->Length() <= 0) {
            Log::Error("Pattern " + name + " has no width and is left out of the library");
            continue;
        }
        library.push_back(std::move(*pattern));
    }
    return library;
}

}  // namespace PatternFiles

PatternExporter::PatternExporter(std::filesystem::path folder) : folder_(std::move(folder)) {}

void PatternExporter::Normalize(PatternNode& pattern) {
    if (pattern.isRandom) return;
    using Less = GameNode::PositionComparer::Less;
    // Sorting comes first, as the first strip in order gives the origin; it is stable, so records
    // the comparer calls equal keep their order.
    std::stable_sort(pattern.grounds.begin(), pattern.grounds.end(), Less{});
    // A copy, not a reference: the loop below sets the first strip's position to zero, and the
    // other records still need the old value. With the first strip at {100, 20}, a pickup at {130,
    // 22} moves to {30, 2}; without ground nothing moves.
    const engine::Vec2 origin = pattern.grounds.empty() ? engine::Vec2{} : pattern.grounds.front().position;
    for (auto& g : pattern.grounds) g.position -= origin;
    auto shift = [&](auto& list) {
        std::stable_sort(list.begin(), list.end(), Less{});
        for (auto& r : list) r.position -= origin;
    };
    shift(pattern.decors);
    shift(pattern.objects);
    // An object's decors hold pattern positions too; without this they would stay behind when
    // their object moves.
    for (auto& o : pattern.objects)
        for (auto& d : o.decors) d.position -= origin;
    shift(pattern.collectibles);
    shift(pattern.enemies);
    shift(pattern.triggers);
    shift(pattern.otherPrefabs);
}

bool PatternExporter::Write(const std::string& fileName, const std::string& text) {
    const auto path = folder_ / (fileName + ".xml");
    if (!engine::WriteFileAtomically(path, text)) {
        Log::Error("Can't write " + path.string());
        return false;
    }
    return true;
}

// Takes the pattern by value, so Normalize changes this copy and the caller's stays as it was.
bool PatternExporter::SavePattern(PatternNode pattern) {
    // An empty list is only logged; the pattern is still written.
    if (pattern.isRandom && pattern.randomNames.empty())
        Log::Error("Random pattern " + pattern.name + " list is empty.");
    if (pattern.name.empty()) {
        Log::Error("A pattern without a name is not written");
        return false;
    }
    // The name becomes the file name under folder_, so it is checked before anything is written.
    if (!IsSafePatternName(pattern.name)) {
        Log::Error("The pattern name \"" + pattern.name + "\" is not a file name; it is not written");
        return false;
    }
    Normalize(pattern);
    return Write(pattern.name, PatternFiles::PatternXml(pattern));
}

bool PatternExporter::SaveLevel(int levelNum) {
    if (levelNum < 1 || levelNum > PatternFiles::kNumOfLevels) {
        Log::Error("No level list " + std::to_string(levelNum));
        return false;
    }
    Log::Info("Save level");
    // Level 1 is in slot 0; the range check above also guards this index.
    return Write(PatternFiles::LevelFileName(levelNum), PatternFiles::LevelXml(levelNode[levelNum - 1]));
}

bool PatternExporter::SaveEndlessLevel(const LevelNode& level) {
    return Write(PatternFiles::kEndlessList, PatternFiles::LevelXml(level));
}

void PatternExporter::GetAllXMLs() {
    allXmls_.clear();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
        std::string name = entry.path().filename().string();
        if (!PatternFiles::IsPatternFileName(name)) continue;
        allXmls_.push_back(entry.path().stem().string());
    }
    // A folder that can't be opened gives an empty loop, and ec holds the reason until here.
    if (ec) Log::Error("Can't list " + folder_.string() + ": " + ec.message());
    // A directory is listed in no fixed order.
    std::sort(allXmls_.begin(), allXmls_.end());
    for (int n = 1; n <= PatternFiles::kNumOfLevels; ++n) {
        // Cleared first, so a file that can't be read or parsed leaves an empty list, not the one
        // from an earlier call.
        levelNode[n - 1] = {};
        const auto path = folder_ / (PatternFiles::LevelFileName(n) + ".xml");
        if (std::filesystem::exists(path)) {
            auto text = engine::ReadFile(path);
            std::optional<LevelNode> level;
            if (text)
                level = PatternFiles::ParseLevel(*text, path.string());
            else
                Log::Error("Document cannot be deserialized : " + path.string());
            if (level) levelNode[n - 1] = std::move(*level);
        } else {
            // Reading the folder can also write to it: a missing list file is created with an
            // empty list.
            Write(PatternFiles::LevelFileName(n), PatternFiles::LevelXml(LevelNode{}));
        }
    }
}
