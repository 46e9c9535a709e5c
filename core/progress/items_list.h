#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/config/xml_fields.h"

namespace ProgressRecords {

// One catalogue item name with its flag (owned, opened).
struct ShopItem {
    static constexpr std::string_view kXmlName = "ShopItem";
    std::string key;
    bool value = false;
    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("value", value);
    }
};

// Catalogue item names with a flag each, looked up by the first entry with that name.
struct ItemsList {
    static constexpr std::string_view kXmlName = "ItemsList";
    std::vector<ShopItem> list;

    // False for a name that has no entry.
    bool Get(std::string_view key) const;
    // Does nothing when no entry has that name.
    void Set(std::string_view key, bool value);
    bool Contains(std::string_view key) const;

    template <class V>
    void Fields(V& v) {
        v("list", list, xml::kList);
    }
};

struct PlayerSuit {
    static constexpr std::string_view kXmlName = "PlayerSuit";
    std::string name;
    std::string lastTimeUsed;  // local "yyyy.dd.MM HH:mm:ss", empty when the skill was never used
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("lastTimeUsed", lastTimeUsed);
    }
};

struct PlayerSuitsList {
    static constexpr std::string_view kXmlName = "PlayerSuitsList";
    std::vector<PlayerSuit> list;

    // The empty text for a name that has no entry.
    std::string Get(std::string_view key) const;
    // Does nothing when no entry has that name.
    void Set(std::string_view key, const std::string& value);
    bool Contains(std::string_view key) const;

    template <class V>
    void Fields(V& v) {
        v("list", list, xml::kList);
    }
};

// Declared for the saved format; no record holds it.
struct IDLastSend {
    static constexpr std::string_view kXmlName = "IDLastSend";
    std::string userId;
    DateTime lastSendDate;
    template <class V>
    void Fields(V& v) {
        v("userId", userId);
        v("lastSendDate", lastSendDate);
    }
};

}  // namespace ProgressRecords
