/*
 * Keeps one list of the game's records and one of the store's, and brings store files into the
 * data folder after checking them. The local list must be loaded before UpdateFile, which refuses
 * names it can't find there. Store answers arrive through callbacks that first test a shared alive
 * flag, so an answer that outlasts the tool touches nothing. Refusals that need no request are
 * answered inside the call.
 */
#include "services/dev/remote_config/remote_config_tool.h"

#include <chrono>

#include "core/config/config.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "services/dev/remote_config/record_check.h"

namespace dev {

namespace fs = std::filesystem;

// A time that can't be read gives the zero DateTime instead of an exception.
DateTime FileTimeUtc(const fs::path& path) {
    std::error_code ec;
    auto t = fs::last_write_time(path, ec);
    if (ec) return DateTime(0, DateTime::Kind::Utc);
    // The file clock may count from another epoch than 1970, so the time is converted before its
    // seconds are taken as Unix seconds.
    auto sys = std::chrono::file_clock::to_sys(t);
    double seconds = std::chrono::duration<double>(sys.time_since_epoch()).count();
    return DateTime::FromUnixSeconds(seconds, DateTime::Kind::Utc);
}

RemoteConfigTool::RemoteConfigTool(IConfigTransport& transport, fs::path dataFolder)
    : transport_(transport), folder_(std::move(dataFolder)) {}

bool RemoteConfigTool::GetLocalConfigs() {
    if (auto text = engine::Resources::TryLoadText(kPackedListResource)) return GetLocalConfigs(*text);
    // Empty text stands for "no packed list" and leads the overload to its fallback.
    return GetLocalConfigs(std::string());
}

bool RemoteConfigTool::GetLocalConfigs(const std::string& packedText) {
    std::string error;
    auto list = packedText.empty() ? std::nullopt : ConfigVersionList::Read(packedText, &error);
    if (!list) {
        // Without the packed list the packed records themselves stand in for it.
        engine::Log::Warning("The packed configuration version list " + std::string(kPackedListResource) +
                             " is missing or unreadable; the packed records are listed instead");
        list.emplace();
        std::error_code ec;
        fs::path packed = fs::path(engine::Resources::Root()) / "Configs";
        // With an error code given, a folder that can't be opened yields an end iterator, so the
        // loop is skipped and the list stays empty.
        for (auto& entry : fs::directory_iterator(packed, ec)) {
            std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && IsPlainConfigName(name))
                list->allConfigs.push_back({name, FileTimeUtc(entry.path()), false});
        }
    }
    localConfigs = std::move(*list);
    MarkCached();
    return true;
}

// Brings the list in line with the data folder. A record with a downloaded copy takes that file's
// time in place of the packed one; the others keep theirs. The name is checked before it is joined
// to the folder.
void RemoteConfigTool::MarkCached() {
    for (auto& c : localConfigs.allConfigs) {
        c.cached = false;
        if (!IsPlainConfigName(c.fileName)) continue;
        std::error_code ec;
        fs::path copy = folder_ / c.fileName;
        if (fs::is_regular_file(copy, ec)) {
            c.cached = true;
            c.lastModified = FileTimeUtc(copy);
        }
    }
}

namespace {
void SayNoStore() {
    engine::Log::Warning(
        "Network is not reachable: no configuration store is set (DROVIK_CONFIG_ADDRESS or "
        "config_settings.xml)");
}
}  // namespace

void RemoteConfigTool::GetServerConfigs(Answer done) {
    // Emptied first, so a failed request leaves no records from an earlier answer.
    serverConfigs = {};
    if (!transport_.Reachable()) {
        SayNoStore();
        if (done) done(false);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    transport_.Download(kStoreListFile, [this, alive, done = std::move(done)](const TransferResult& r) {
        // Tested before any member is used. When the tool is gone, the caller's callback is not
        // run at all.
        if (auto a = alive.lock(); !a || !*a) return;
        bool ok = false;
        if (!r.ok) {
            engine::Log::Error("The store's version list can't be had: " + r.error);
        } else {
            std::string error;
            auto list = ConfigVersionList::Read(r.body, &error);
            if (!list) {
                engine::Log::Error("The store's version list can't be read: " + error);
            } else {
                serverConfigs = std::move(*list);
                ok = true;
            }
        }
        if (done) done(ok);
    });
}

void RemoteConfigTool::UpdateFile(const std::string& fileName, Answer done) {
    if (!IsPlainConfigName(fileName) || !localConfigs.Find(fileName)) {
        engine::Log::Warning("'" + fileName +
                             "' is no configuration record of the game; it is not downloaded");
        if (done) done(false);
        return;
    }
    if (!transport_.Reachable()) {
        SayNoStore();
        if (done) done(false);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    transport_.Download(fileName, [this, alive, fileName, done = std::move(done)](const TransferResult& r) {
        if (auto a = alive.lock(); !a || !*a) return;
        bool ok = WriteDownload(fileName, r);
        if (done) done(ok);
    });
}

// The file is written last, after the transfer, the content and the list entry have passed, so a
// refused download leaves an earlier copy as it was.
bool RemoteConfigTool::WriteDownload(const std::string& fileName, const TransferResult& r) {
    if (!r.ok) {
        engine::Log::Error("The configuration file " + fileName + " can't be downloaded: " + r.error);
        return false;
    }
    std::string why;
    if (!ReadsAsRecord(fileName, r.body, &why)) {
        engine::Log::Error("The downloaded " + fileName + " is not used: it doesn't read as its record (" +
                           why + ")");
        return false;
    }
    // Looked up again because the answer may come much later, when the list UpdateFile searched
    // could have been replaced.
    ConfigVersion* local = localConfigs.Find(fileName);
    if (!local) return false;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    fs::path target = folder_ / fileName;
    if (!engine::WriteFileAtomically(target, r.body)) {
        engine::Log::Error("The configuration file " + fileName + " can't be written to the data folder");
        return false;
    }
    // Read back from the new file, so the entry holds the time of writing, not the store's time,
    // just as MarkCached would set it.
    local->lastModified = FileTimeUtc(target);
    local->cached = true;
    engine::Log::Info("Downloaded the configuration file " + fileName);
    return true;
}

int RemoteConfigTool::ClearCache(const fs::path& dataFolder) {
    int removed = 0;
    std::error_code ec;
    // Paths are collected before anything is removed, since changing a folder during its iteration
    // makes the entries seen unspecified. This takes every regular ".xml" file directly in the
    // folder, listed as a record or not; subfolders are not entered.
    std::vector<fs::path> copies;
    for (auto& entry : fs::directory_iterator(dataFolder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".xml") copies.push_back(entry.path());
    for (auto& p : copies)
        if (fs::remove(p, ec)) ++removed;
    return removed;
}

bool RemoteConfigTool::HasLocalVersion(const std::string& fileName) const {
    std::error_code ec;
    return IsPlainConfigName(fileName) && fs::is_regular_file(folder_ / fileName, ec);
}

void RemoteConfigTool::HasNewVersion(const std::string& fileName, Answer done) {
    if (!IsPlainConfigName(fileName) || !transport_.Reachable()) {
        if (done) done(false);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    transport_.LastModified(
        fileName, [this, alive, fileName, done = std::move(done)](std::optional<DateTime> server) {
            if (auto a = alive.lock(); !a || !*a) return;
            bool newer = false;
            if (server) {
                // The store's time is compared with the downloaded copy, else with the packed
                // entry, else with zero. With no copy and a packed time of 7 March, a store time
                // of 9 March is newer; an equal time is not.
                DateTime local = HasLocalVersion(fileName) ? FileTimeUtc(folder_ / fileName)
                                                           : DateTime(0, DateTime::Kind::Utc);
                if (!HasLocalVersion(fileName))
                    if (const ConfigVersion* packed = localConfigs.Find(fileName))
                        local = packed->lastModified;
                newer = server->Ticks() > local.Ticks();
            }
            if (done) done(newer);
        });
}

}  // namespace dev
