#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

// What opening a saved game's database found; the game tells the player once when it isn't Opened.
struct PreferenceStoreOpening {
    enum class Outcome {
        Opened,      // read and writable as it is
        MovedAside,  // unreadable: kept as `brokenCopy`, the rows that could be read are in a new one
        ReadOnly,    // the file or its folder can't be written: played in memory, the file untouched
    };
    Outcome outcome = Outcome::Opened;
    std::string brokenCopy;
    int salvagedRows = 0;
};

// The key-value preference store on SQLite. Values live in memory once read; Set* marks them
// and Save() writes every change in one transaction that is committed durably, so a crash
// or a kill keeps either the whole previous save or the whole new one.
class PreferenceStore {
public:
    // path ":memory:" opens a private in-memory database (tests). A database that can't be read is
    // moved aside as "<path>.broken-<UTC time>" and its readable rows go into a new one; one that can't
    // be written is read into a store in memory and left as it is. Either says so in one log line.
    // Null only when not even a store in memory can be made.
    static std::unique_ptr<PreferenceStore> Open(const std::string& path);
    // Reads the database at path without writing anything beside it into a store in memory.
    static std::unique_ptr<PreferenceStore> OpenReadOnly(const std::string& path);
    // An empty private store in memory: what a World uses until the program installs its opened one.
    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    // The value as text whatever its kind (a number in decimal); empty when missing.
    std::string GetText(const std::string& key) const;
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every pending change in one durable transaction. False (with a log line) when it failed;
    // the changes then stay pending for the next Save.
    bool Save();
    bool HasPendingChanges() const { return deleteAll_ || !dirty_.empty(); }

    const std::string& Path() const { return path_; }
    std::set<std::string> Keys() const;
    const PreferenceStoreOpening& Opening() const { return opening_; }

    using Value = std::variant<std::string, int, float>;
    using Rows = std::map<std::string, Value>;

private:
    explicit PreferenceStore(sqlite3* db, std::string path);
    static std::unique_ptr<PreferenceStore> InMemory(std::string path, Rows rows);
    static std::unique_ptr<PreferenceStore> MoveAside(const std::string& path, Rows salvaged);
    void Set(const std::string& key, Value value);

    sqlite3* db_ = nullptr;
    std::string path_;
    Rows values_;
    PreferenceStoreOpening opening_;
    std::set<std::string> dirty_;
    bool deleteAll_ = false;
};

// The store of the current World (its service): the program installs the opened one; a World
// without one makes an empty store in memory on first use.
PreferenceStore& Prefs();
// Gives the current World this store (null: the next use makes an empty one in memory).
void InstallPrefs(std::unique_ptr<PreferenceStore> store);

}  // namespace engine
