#pragma once
// The version lists of the configuration records: the list packed with the game (resource
// "DebugVersions") and the store's copy ("DebugVersions.txt"), each the XML text of a
// ConfigVersionList. Comparing them gives one row per file that has a newer copy on the store or a
// downloaded copy here. Only plain names ("CarSettings_2.xml") that also stand in the packed list
// are ever offered or written: a store list naming "../x.xml" gets nothing.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/date_time.h"
#include "core/config/xml_fields.h"

namespace dev {

struct ConfigVersion {
    static constexpr std::string_view kXmlName = "Config";
    std::string fileName;
    DateTime lastModified{0, DateTime::Kind::Utc};  // UTC
    bool cached = false;  // a downloaded copy is in the data folder (not saved in the list)

    // "dd.MM HH:mm" of the time plus two hours (the store's clock).
    std::string Text() const;

    template <class V>
    void Fields(V& v) {
        v("fileName", fileName);
        v("lastModified", lastModified);
    }
};

struct ConfigVersionList {
    static constexpr std::string_view kXmlName = "AllConfigs";
    std::vector<ConfigVersion> allConfigs;

    template <class V>
    void Fields(V& v) {
        v("allConfigs", allConfigs);
    }
    // Nothing, with the reason, when the text is no version list.
    static std::optional<ConfigVersionList> Read(std::string_view text, std::string* error = nullptr);
    std::string Write() const;
    const ConfigVersion* Find(const std::string& fileName) const;
    ConfigVersion* Find(const std::string& fileName);
};

// A name the tool may write: letters, digits and "_" followed by ".xml", nothing else.
bool IsPlainConfigName(std::string_view name);

struct ConfigPair {
    std::string name;
    ConfigVersion server, local;
};

// For each store entry, in order, the first packed entry of the same name that has a downloaded
// copy or is older than the store's; names that aren't plain are left out (and logged).
std::map<std::string, ConfigPair> AvailableConfigs(const ConfigVersionList& local,
                                                   const ConfigVersionList& server);

// One row of the screen: the name, the downloaded copy's date (or ""), and the store's date when
// its copy is newer (or ""), which is also the label of the row's button; the button works only
// with a label.
struct ConfigRow {
    std::string name, cacheDate, serverDate;
    bool loadable() const { return !serverDate.empty(); }
};
ConfigRow RowFor(const ConfigPair& pair);

}  // namespace dev
