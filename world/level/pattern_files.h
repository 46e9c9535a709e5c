#pragma once
// Level patterns and level lists as XML files. Packed ones live in content/levels/ and are read
// by name: a pattern "Pattern_Loc1_flat_01" from levels/Pattern_Loc1_flat_01.xml, the list of
// location n from levels/Level_<n>.xml and the endless run's from levels/Level_Endless.xml.
// PatternExporter writes them into a folder, the way the level editor saves its work.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "world/level/pattern_node.h"

namespace PatternFiles {

constexpr const char* kFolder = "levels";
constexpr int kNumOfLevels = 5;  // four locations and the test drive
constexpr const char* kEndlessList = "Level_Endless";

std::string LevelFileName(int levelNum);  // "Level_<n>"

// XML text of a record and back; nothing (with one log line naming `source`) when unreadable.
// Numbers that read but make no sense are brought into range or their record dropped, with one
// log line (level_ranges.h).
std::string PatternXml(const GameNode::PatternNode& pattern);
std::optional<GameNode::PatternNode> ParsePattern(const std::string& text, const std::string& source);
std::string LevelXml(const GameNode::LevelNode& level);
std::optional<GameNode::LevelNode> ParseLevel(const std::string& text, const std::string& source);

// Packed content by name. A missing or unreadable file gives nothing (one log line).
std::optional<GameNode::PatternNode> LoadPattern(const std::string& name);
// The list of location `levelNum` (1 to 5); an empty list when missing or unreadable.
GameNode::LevelNode LoadLevel(int levelNum);
GameNode::LevelNode LoadEndlessLevel();
// Every packed pattern (files whose name holds "pattern" in any case), sorted by name. Patterns
// that can't be read are left out with a log line; so is one without ground strips, which has no
// length to be placed with, one without a name, and one named like a pattern read before it.
std::vector<GameNode::PatternNode> LoadLibrary();

// True when a file name (without folder) is a pattern file: its lower-cased name holds "pattern".
bool IsPatternFileName(const std::string& fileName);

}  // namespace PatternFiles

class PatternExporter {
public:
    // Writes into `folder`, which must exist (it is not created).
    explicit PatternExporter(std::filesystem::path folder);

    // Puts the records in exporter order: ground strips sorted by x and moved so the leftmost
    // starts at (0, 0); every other record sorted by x and moved by the same amount (an object's
    // own decor too, kept in its order). A random pattern is left as it is.
    static void Normalize(GameNode::PatternNode& pattern);

    // Writes "<name>.xml" (normalised), replacing it; returns the name. False when it can't be written.
    bool SavePattern(GameNode::PatternNode pattern);
    // Writes levelNode[levelNum - 1] to "Level_<n>.xml"; levelNum outside 1..5 is refused.
    bool SaveLevel(int levelNum);
    bool SaveEndlessLevel(const GameNode::LevelNode& level);

    // Lists the pattern files of the folder (names without ".xml") and reads the five level files,
    // creating an empty one for each that is missing. A level file that can't be read is logged
    // ("Document cannot be deserialized : <path>"), left unchanged, and its list stays empty.
    void GetAllXMLs();

    const std::vector<std::string>& allXmls() const { return allXmls_; }
    GameNode::LevelNode levelNode[PatternFiles::kNumOfLevels];

private:
    std::filesystem::path folder_;
    std::vector<std::string> allXmls_;
    bool Write(const std::string& fileName, const std::string& text);
};
