/*
 * Reads, writes and compares the two version lists and turns each match into a row for the screen.
 * AvailableConfigs pairs store entries with local ones, and RowFor then decides which dates a pair
 * shows.
 */
#include "services/dev/remote_config/config_versions.h"

#include <regex>

#include "core/config/xml.h"
#include "engine/core/log.h"

namespace dev {

// 31.12 23:30 UTC reads "01.01 01:30": the day and month move along with the added hours.
std::string ConfigVersion::Text() const { return lastModified.AddSeconds(2 * 3600).Format("dd.MM HH:mm"); }

std::optional<ConfigVersionList> ConfigVersionList::Read(std::string_view text, std::string* error) {
    return XML::Deserialize<ConfigVersionList>(text, error, "the configuration version list");
}

std::string ConfigVersionList::Write() const { return XML::Serialize(*this); }

const ConfigVersion* ConfigVersionList::Find(const std::string& fileName) const {
    for (const auto& c : allConfigs)
        if (c.fileName == fileName) return &c;
    return nullptr;
}

// The pointer leads into allConfigs, so adding or removing entries can leave it dangling.
ConfigVersion* ConfigVersionList::Find(const std::string& fileName) {
    for (auto& c : allConfigs)
        if (c.fileName == fileName) return &c;
    return nullptr;
}

bool IsPlainConfigName(std::string_view name) {
    static const std::regex plain("[A-Za-z0-9_]+\\.xml");
    // The whole name has to match, so a slash or a second dot rules it out; the limit of 128
    // includes ".xml".
    return name.size() <= 128 && std::regex_match(name.begin(), name.end(), plain);
}

std::map<std::string, ConfigPair> AvailableConfigs(const ConfigVersionList& local,
                                                   const ConfigVersionList& server) {
    std::map<std::string, ConfigPair> pairs;
    for (const ConfigVersion& s : server.allConfigs) {
        if (!IsPlainConfigName(s.fileName)) {
            engine::Log::Warning("The store's version list names '" + s.fileName +
                                 "', which is no plain configuration name; it is left out");
            continue;
        }
        // The first pair made for a name stays; a repeated store entry is tried only if the
        // earlier ones made no pair.
        if (pairs.count(s.fileName)) continue;
        for (const ConfigVersion& l : local.allConfigs) {
            if (l.fileName != s.fileName) continue;
            // Equal times without a downloaded copy give no pair, and the search goes on to the
            // next local entry of that name.
            if (l.cached || s.lastModified.Ticks() > l.lastModified.Ticks()) {
                pairs[s.fileName] = {s.fileName, s, l};
                break;
            }
        }
    }
    return pairs;
}

ConfigRow RowFor(const ConfigPair& p) {
    ConfigRow row;
    row.name = p.name;
    if (p.local.cached) row.cacheDate = p.local.Text();
    // A downloaded copy as new as the store's gets a cache date but no server date, so its row
    // can't be loaded.
    if (p.server.lastModified.Ticks() > p.local.lastModified.Ticks()) row.serverDate = p.server.Text();
    return row;
}

}  // namespace dev
