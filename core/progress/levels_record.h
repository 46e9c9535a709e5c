/*
 * Holds level progress as packs of levels, with slots that stay empty until someone asks for them.
 * Pack and Level create the entry on first access, so a direct read of _pack or _level has to test
 * the optional, while the accessors hand out a real object. Fields lists the saved values and
 * marks both arrays as fixed in length.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/config/xml_fields.h"

namespace ProgressRecords {

// All flags start false, so a level made on first access is closed.
struct LevelInfo {
    static constexpr std::string_view kXmlName = "LevelInfo";
    bool isOpen = false;
    bool isComplete = false;
    bool isMissionWin = false;
    bool isFirstPlace = false;
    bool isMissionAnimated = false;
    bool isFirstPlaceAnimated = false;
    bool backgroundAnimed = false;
    template <class V>
    void Fields(V& v) {
        v("isOpen", isOpen);
        v("isComplete", isComplete);
        v("isMissionWin", isMissionWin);
        v("isFirstPlace", isFirstPlace);
        v("isMissionAnimated", isMissionAnimated);
        v("isFirstPlaceAnimated", isFirstPlaceAnimated);
        v("backgroundAnimed", backgroundAnimed);
    }
};

struct PackInfo {
    static constexpr std::string_view kXmlName = "PackInfo";
    // Slots 0 to 10; the search for the last open level looks at 2 to 9 only.
    static constexpr int kLevelCount = 11;
    bool isOpen = false;
    bool packAnimed = false;
    std::vector<std::optional<LevelInfo>> _level = std::vector<std::optional<LevelInfo>>(kLevelCount);

    // Level i, made on first access.
    LevelInfo& Level(int i);
    template <class V>
    void Fields(V& v) {
        v("isOpen", isOpen);
        v("packAnimed", packAnimed);
        v("_level", _level, xml::kFixedLength);
    }
};

// Level packs; only active_pack and active_level are read (to number levels).
struct Levels {
    static constexpr std::string_view kXmlName = "Levels";
    static constexpr std::string_view kTypeName = "Progress+Levels";
    // Slots 0 to 5; the search for the last open pack looks at 2 to 4 only.
    static constexpr int kPackCount = 6;
    uint8_t active_pack = 1;
    uint8_t active_level = 1;
    int total_starts = 0;
    std::vector<std::optional<PackInfo>> _pack = std::vector<std::optional<PackInfo>>(kPackCount);

    // Pack p, made on first access.
    PackInfo& Pack(int p);
    PackInfo& Pack() { return Pack(active_pack); }
    // The active level of the active pack.
    LevelInfo& Level() { return Pack().Level(active_level); }
    uint8_t GetLastAvailablePack();
    uint8_t GetLastAvailableLevelInPack(int pack);
    // The answer goes to the two arguments; active_pack and active_level stay as they are unless
    // they are passed in.
    void SetActiveLastAvailable(uint8_t& pack, uint8_t& level);

    template <class V>
    void Fields(V& v) {
        v("active_pack", active_pack);
        v("active_level", active_level);
        v("total_starts", total_starts);
        v("_pack", _pack, xml::kFixedLength);
    }
};

}  // namespace ProgressRecords
