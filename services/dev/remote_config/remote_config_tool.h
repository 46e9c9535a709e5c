#pragma once
// The remote configuration tool's work: the packed version list against the store's, the rows
// that come of it, downloads into the data folder, and clearing that folder's copies. A download is
// written only when its name is plain, stands in the packed list and the text reads as the record
// it names; it is written through a temporary file, so a failed write never leaves half a record.
// What asks the store answers through a callback from a later frame (never after the tool is gone).
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "services/dev/remote_config/config_transport.h"
#include "services/dev/remote_config/config_versions.h"

namespace dev {

class RemoteConfigTool {
public:
    static constexpr const char* kPackedListResource = "DebugVersions";
    static constexpr const char* kStoreListFile = "DebugVersions.txt";

    RemoteConfigTool(IConfigTransport& transport, std::filesystem::path dataFolder);
    ~RemoteConfigTool() { *alive_ = false; }
    RemoteConfigTool(const RemoteConfigTool&) = delete;
    RemoteConfigTool& operator=(const RemoteConfigTool&) = delete;

    // The packed list (or, when it is missing, the packed records as found), with the copies in the
    // data folder marked as cached at their write times. `packedText` stands in for the resource.
    bool GetLocalConfigs();
    bool GetLocalConfigs(const std::string& packedText);
    using Answer = std::function<void(bool)>;
    // The store's list; false (and an empty list, with one log line) when it can't be had or read.
    void GetServerConfigs(Answer done);
    void Init(Answer done) {
        GetLocalConfigs();
        GetServerConfigs(std::move(done));
    }
    std::map<std::string, ConfigPair> GetAvailableConfigs() const {
        return AvailableConfigs(localConfigs, serverConfigs);
    }
    // Downloads the file into the data folder; false (with one log line) when it isn't written.
    void UpdateFile(const std::string& fileName, Answer done);
    // Removes every "*.xml" copy from the data folder; how many went.
    static int ClearCache(const std::filesystem::path& dataFolder);

    bool HasLocalVersion(const std::string& fileName) const;
    // Whether the store's copy is newer than the local one (false when either time is unknown).
    void HasNewVersion(const std::string& fileName, Answer done);

    ConfigVersionList localConfigs, serverConfigs;

private:
    void MarkCached();
    bool WriteDownload(const std::string& fileName, const TransferResult& r);
    IConfigTransport& transport_;
    std::filesystem::path folder_;
    // Answers that come after the tool is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The write time of a file as a UTC date.
DateTime FileTimeUtc(const std::filesystem::path& path);

}  // namespace dev
