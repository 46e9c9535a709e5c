// Opening the saved game's database: checked before use, moved aside when it can't be read, read
// into memory when it can't be written.
#include <sqlite3.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/data/preference_rows.h"
#include "engine/data/preference_store.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs;";

fs::path FolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    // A bare file name has an empty parent, which access() would reject, so "save.db" is checked
    // against ".".
    return folder.empty() ? fs::path(".") : folder;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    // With an error code the check doesn't throw; a path that can't be examined counts as absent.
    return fs::exists(path, ec);
}

// The database, its folder and its write-ahead log can all be written to.
bool CanWrite(const std::string& path) {
    // The folder matters as much as the file, because SQLite creates its log and index files
    // beside the database.
    if (::access(FolderOf(path).c_str(), W_OK | X_OK) != 0) return false;
    // A file that isn't there yet passes, so a first start needs only a writable folder.
    for (const std::string& file : {path, path + "-wal"})
        if (Exists(file) && ::access(file.c_str(), W_OK) != 0) return false;
    return true;
}

// A shared-memory index the game can't write (left by a reader with other rights) would make every
// later save fail; it holds nothing the database and its log don't, so it is dropped.
void DropUnwritableIndex(const std::string& path) {
    // Open calls this before it connects, since a connection in write-ahead mode would use the
    // index.
    const std::string shm = path + "-shm";
    if (!Exists(shm) || ::access(shm.c_str(), W_OK) == 0) return;
    std::error_code ec;
    if (fs::remove(shm, ec)) Log::Warning("Preference store: removed " + shm + ", which couldn't be written");
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

// "<path>.broken-<UTC time>", numbered when one of that second is there already.
std::string BrokenName(const std::string& path) {
    const std::string base = path + ".broken-" + UtcStamp();
    std::string name = base;
    // The first name already taken leads to "-2", the next to "-3".
    for (int n = 2; Exists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// These codes mean that someone else holds a lock, which says nothing about the content, so Open
// doesn't move such a file aside.
bool IsBusy(int code) { return code == SQLITE_BUSY || code == SQLITE_LOCKED; }

}  // namespace

// The path is only remembered for Path(); the database behind the store is private to it.
std::unique_ptr<PreferenceStore> PreferenceStore::InMemory(std::string path, Rows rows) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        !preference_rows::Exec(db, preference_rows::kCreateTable)) {
        Log::Error("Preference store: can't open a store in memory; nothing will be kept");
        if (db) sqlite3_close(db);
        return nullptr;
    }
    auto store = std::unique_ptr<PreferenceStore>(new PreferenceStore(db, std::move(path)));
    // The rows go into the map alone and aren't marked as changed. The table stays empty, and a
    // later Save puts only the keys changed since then into it.
    store->values_ = std::move(rows);
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenReadOnly(const std::string& path) {
    Rows rows;
    preference_rows::Problems problems;
    // A missing file isn't an error here: the store is simply empty, still with the ReadOnly
    // outcome.
    if (Exists(path)) {
        std::string error;
        sqlite3* db = preference_rows::OpenUntouched(path);
        bool read = db && preference_rows::Read(db, kSelectAll, rows, problems, error);
        if (db) sqlite3_close(db);
        // A read that broke off leaves its rows in place, and merge adds only keys that aren't
        // there yet, so a row read normally wins over a salvaged one.
        if (!read) rows.merge(preference_rows::Salvage(path, problems));
    }
    problems.Report(path);
    auto store = InMemory(path, std::move(rows));
    if (!store) return nullptr;
    store->opening_.outcome = PreferenceStoreOpening::Outcome::ReadOnly;
    Log::Error("Preference store: " + path + " can't be written; the saved game (" +
               std::to_string(store->values_.size()) +
               " values) is played in memory and what changes now won't be kept");
    return store;
}

// The caller must have closed its own connection to path first, because the file is renamed here.
std::unique_ptr<PreferenceStore> PreferenceStore::MoveAside(const std::string& path, Rows salvaged) {
    const std::string broken = BrokenName(path);
    std::error_code ec;
    fs::rename(path, broken, ec);
    if (ec) {
        Log::Error("Preference store: " + path + " can't be moved aside (" + ec.message() + ")");
        // Nothing has been moved at this point, so the original is read again from its place and
        // the rows passed in are dropped.
        return OpenReadOnly(path);
    }
    // The log belongs to the broken database; the shared-memory index is rebuilt.
    if (Exists(path + "-wal")) fs::rename(path + "-wal", broken + "-wal", ec);
    fs::remove(path + "-shm", ec);

    sqlite3* db = nullptr;
    std::string error;
    // The steps run in order and stop at the first failure, which leads to the store in memory
    // below.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK ||
        !preference_rows::Exec(db, "PRAGMA journal_mode=WAL;", &error) ||
        !preference_rows::Exec(db, "PRAGMA synchronous=FULL;", &error) ||
        !preference_rows::Exec(db, preference_rows::kCreateTable, &error) ||
        !preference_rows::WriteAll(db, salvaged)) {
        Log::Error("Preference store: a new " + path + " can't be made (" + (db ? sqlite3_errmsg(db) : "") +
                   ")");
        if (db) sqlite3_close(db);
        auto store = InMemory(path, std::move(salvaged));
        // The outcome is ReadOnly, yet brokenCopy is filled in, because the original already has
        // its new name.
        if (store) store->opening_ = {PreferenceStoreOpening::Outcome::ReadOnly, broken, 0};
        return store;
    }
    sqlite3_busy_timeout(db, 2000);
    auto store = std::unique_ptr<PreferenceStore>(new PreferenceStore(db, path));
    // The rows are counted here, before the move below empties salvaged.
    store->opening_ = {PreferenceStoreOpening::Outcome::MovedAside, broken,
                       static_cast<int>(salvaged.size())};
    store->values_ = std::move(salvaged);
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::string& path) {
    if (path == ":memory:") return InMemory(path, {});
    // Tested before SQLite opens anything, so a place that can't be written goes straight to the
    // reading path.
    if (!CanWrite(path)) return OpenReadOnly(path);
    DropUnwritableIndex(path);

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        Log::Error("Preference store: can't open " + path + ": " +
                   (db ? sqlite3_errmsg(db) : "out of memory"));
        if (db) sqlite3_close(db);
        return OpenReadOnly(path);
    }
    // A short lock by another program is waited out for up to 2000 ms before a call reports busy.
    sqlite3_busy_timeout(db, 2000);
    // SQLite can open a write-protected file successfully as read-only although writing was asked
    // for; only this call shows it.
    if (sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close(db);
        return OpenReadOnly(path);
    }

    // The whole database is checked and read before the game uses it.
    Rows rows;
    preference_rows::Problems problems;
    std::string error;
    int code = SQLITE_OK;
    // The check comes first so that nothing is written to a damaged database. The table is created
    // before the read so that a brand-new file gives zero rows and not an error.
    bool healthy = preference_rows::Check(db, error, &code) &&
                   preference_rows::Exec(db, preference_rows::kCreateTable, &error) &&
                   preference_rows::Read(db, kSelectAll, rows, problems, error, &code);
    if (healthy) {
        // The journal mode is stored in the file, but synchronous belongs to the connection and
        // has to be set at every opening. A failure only warns, as the rows are already read.
        if (!preference_rows::Exec(db, "PRAGMA journal_mode=WAL;", &error) ||
            !preference_rows::Exec(db, "PRAGMA synchronous=FULL;", &error))
            Log::Warning("Preference store: " + path + ": " + error);
        problems.Report(path);
        auto store = std::unique_ptr<PreferenceStore>(new PreferenceStore(db, path));
        store->values_ = std::move(rows);
        return store;
    }
    // Closed before either way on: both open the file again, and renaming it under a live
    // connection could damage it. Only the copies in code and error are used from here.
    sqlite3_close(db);
    if (IsBusy(code)) {
        Log::Warning("Preference store: " + path + " is held by another program (" + error + ")");
        return OpenReadOnly(path);
    }
    // The rows read before the failure stay and take precedence; salvage fills in the missing
    // keys.
    rows.merge(preference_rows::Salvage(path, problems));
    problems.Report(path);
    auto store = MoveAside(path, std::move(rows));
    // For a null or ReadOnly result the functions called have already logged what happened.
    if (store && store->opening_.outcome == PreferenceStoreOpening::Outcome::MovedAside)
        Log::Error("Preference store: " + path + " can't be read (" + error + "); it is kept as " +
                   store->opening_.brokenCopy + " and the " + std::to_string(store->opening_.salvagedRows) +
                   " values that could be read are in a new saved game");
    return store;
}

}  // namespace engine
