#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

// The key-value preference store on SQLite. Values live in memory once read; Set* marks them
// and Save() writes every change in one transaction that is committed durably, so a crash
// or a kill keeps either the whole previous save or the whole new one.
class PreferenceStore {
public:
    // path ":memory:" opens a private in-memory database (tests).
    static std::unique_ptr<PreferenceStore> Open(const std::string& path);
    // An empty private store in memory: what a World uses until the program installs its opened one.
    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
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

private:
    using Value = std::variant<std::string, int, float>;
    explicit PreferenceStore(sqlite3* db, std::string path);
    bool LoadAll();
    void Set(const std::string& key, Value value);

    sqlite3* db_ = nullptr;
    std::string path_;
    std::map<std::string, Value> values_;
    std::set<std::string> dirty_;
    bool deleteAll_ = false;
};

// The store of the current World (its service): the program installs the opened one; a World
// without one makes an empty store in memory on first use.
PreferenceStore& Prefs();
// Gives the current World this store (null: the next use makes an empty one in memory).
void InstallPrefs(std::unique_ptr<PreferenceStore> store);

}  // namespace engine
