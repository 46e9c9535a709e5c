#include "engine/data/preference_store.h"

#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

enum Kind { kString = 0, kInt = 1, kFloat = 2 };

bool Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        Log::Error(std::string("Preference store: ") + (error ? error : "unknown error") + " in: " + sql);
        sqlite3_free(error);
        return false;
    }
    return true;
}

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";

}  // namespace

PreferenceStore::PreferenceStore() : path_(":memory:") {
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        Log::Error("Preference store: can't open a store in memory; nothing will be kept");
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    Exec(db_, kCreateTable);
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        Log::Error("Preference store: can't open " + path + ": " +
                   (db ? sqlite3_errmsg(db) : "out of memory"));
        if (db) sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    auto store = std::unique_ptr<PreferenceStore>(new PreferenceStore(db, path));
    if (path != ":memory:") {
        Exec(db, "PRAGMA journal_mode=WAL;");
        Exec(db, "PRAGMA synchronous=FULL;");
    }
    if (!Exec(db, kCreateTable) || !store->LoadAll()) return nullptr;
    return store;
}

PreferenceStore::PreferenceStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

PreferenceStore::~PreferenceStore() {
    if (db_) sqlite3_close(db_);
}

bool PreferenceStore::LoadAll() {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs;", -1, &stmt, nullptr) != SQLITE_OK) {
        Log::Error(std::string("Preference store: can't read ") + path_ + ": " + sqlite3_errmsg(db_));
        return false;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        switch (sqlite3_column_int(stmt, 1)) {
            case kInt: values_[key] = sqlite3_column_int(stmt, 2); break;
            case kFloat: values_[key] = static_cast<float>(sqlite3_column_double(stmt, 2)); break;
            default: {
                const unsigned char* text = sqlite3_column_text(stmt, 2);
                int bytes = sqlite3_column_bytes(stmt, 2);
                values_[key] = text ? std::string(reinterpret_cast<const char*>(text), bytes) : std::string();
            }
        }
    }
    sqlite3_finalize(stmt);
    return true;
}

bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return defaultValue;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return defaultValue;
}

void PreferenceStore::Set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    dirty_.insert(key);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }
void PreferenceStore::SetInt(const std::string& key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(const std::string& key, float value) { Set(key, value); }

void PreferenceStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    dirty_.insert(key);
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    deleteAll_ = true;
}

std::set<std::string> PreferenceStore::Keys() const {
    std::set<std::string> keys;
    for (const auto& [key, value] : values_) keys.insert(key);
    return keys;
}

bool PreferenceStore::Save() {
    if (!HasPendingChanges()) return true;
    if (!db_) return false;
    if (!Exec(db_, "BEGIN IMMEDIATE;")) return false;
    bool ok = true;
    if (deleteAll_) ok = Exec(db_, "DELETE FROM prefs;");

    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    ok = ok &&
         sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?);", -1,
                            &upsert, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?;", -1, &remove, nullptr) == SQLITE_OK;
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        const std::string& key = *it;
        auto found = values_.find(key);
        sqlite3_stmt* stmt = found == values_.end() ? remove : upsert;
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (found != values_.end()) {
            const Value& v = found->second;
            if (auto* s = std::get_if<std::string>(&v)) {
                sqlite3_bind_int(stmt, 2, kString);
                sqlite3_bind_text(stmt, 3, s->c_str(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
            } else if (auto* i = std::get_if<int>(&v)) {
                sqlite3_bind_int(stmt, 2, kInt);
                sqlite3_bind_int(stmt, 3, *i);
            } else {
                sqlite3_bind_int(stmt, 2, kFloat);
                sqlite3_bind_double(stmt, 3, std::get<float>(v));
            }
        }
        ok = sqlite3_step(stmt) == SQLITE_DONE;
    }
    if (!ok) Log::Error(std::string("Preference store: save failed: ") + sqlite3_errmsg(db_));
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    if (!ok) {
        Exec(db_, "ROLLBACK;");
        return false;
    }
    if (!Exec(db_, "COMMIT;")) {
        Exec(db_, "ROLLBACK;");
        return false;
    }
    dirty_.clear();
    deleteAll_ = false;
    return true;
}

PreferenceStore& Prefs() { return World::Current().Service<PreferenceStore>(); }

void InstallPrefs(std::unique_ptr<PreferenceStore> store) {
    if (store)
        World::Current().InstallService(std::move(store));
    else
        World::Current().DropService<PreferenceStore>();
}

}  // namespace engine
