/*
 * Answers reads from an in-memory map and touches the database only in Save. Each setter or
 * deletion changes values_ and notes the key in dirty_; Save then looks every dirty key up in
 * values_ to tell a write from a deletion. DeleteAll works through a separate flag that makes Save
 * empty the table before it handles the dirty keys. Prefs and InstallPrefs tie a store to the
 * current World.
 */
#include "engine/data/preference_store.h"

#include <sqlite3.h>

#include <cstdio>

#include "engine/core/log.h"
#include "engine/data/preference_rows.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using preference_rows::kFloat;
using preference_rows::kInt;
using preference_rows::kString;

bool Exec(sqlite3* db, const char* sql) {
    std::string error;
    if (preference_rows::Exec(db, sql, &error)) return true;
    Log::Error("Preference store: " + error + " in: " + sql);
    return false;
}

}  // namespace

// When this fails db_ stays null: values can still be set and read, but Save returns false as long
// as changes are pending.
PreferenceStore::PreferenceStore() : path_(":memory:") {
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        Log::Error("Preference store: can't open a store in memory; nothing will be kept");
        // SQLite can hand back a handle even when opening fails, and that handle still has to be
        // closed.
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    Exec(db_, preference_rows::kCreateTable);
}

// Takes ownership of db, which the destructor closes. No rows are read here; the opening functions
// fill values_ directly afterwards, so loaded rows don't count as changes.
PreferenceStore::PreferenceStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

PreferenceStore::~PreferenceStore() {
    if (db_) sqlite3_close(db_);
}

bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // A value of another kind counts as missing and isn't converted: text "7" read through GetInt
    // gives the default.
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

std::string PreferenceStore::GetText(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    if (auto* i = std::get_if<int>(&it->second)) return std::to_string(*i);
    // Nine significant digits are enough to get the same float back: 0.1f becomes "0.100000001".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(std::get<float>(it->second)));
    return buffer;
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
    // The key is noted although its value is gone: Save finds nothing in values_ for it and so
    // only deletes the row.
    dirty_.insert(key);
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    // Earlier changes are covered by emptying the table. Keys set after this are noted anew and
    // written after the table-wide delete, so DeleteAll followed by SetInt("a", 1) leaves just
    // that row.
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
    // IMMEDIATE takes the write lock at once, so another writer makes the save fail here and not
    // halfway through the changes.
    if (!Exec(db_, "BEGIN IMMEDIATE;")) return false;
    bool ok = true;
    if (deleteAll_) ok = Exec(db_, "DELETE FROM prefs;");

    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* remove = nullptr;
    ok = ok &&
         sqlite3_prepare_v2(db_, "INSERT INTO prefs (key, kind, value) VALUES (?, ?, ?);", -1, &insert,
                            nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?;", -1, &remove, nullptr) == SQLITE_OK;
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        const std::string& key = *it;
        auto found = values_.find(key);
        // Removed first, then written: a table someone made without a unique key keeps one row a key.
        sqlite3_reset(remove);
        sqlite3_bind_text(remove, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        // Deleting a key that has no row also ends in SQLITE_DONE, so new keys pass.
        ok = sqlite3_step(remove) == SQLITE_DONE;
        if (!ok || found == values_.end()) continue;
        sqlite3_stmt* stmt = insert;
        // A statement that has been stepped must be reset before it takes new bindings.
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        {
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
    // The message is fetched before the finalizing and the ROLLBACK below can replace it.
    if (!ok) Log::Error(std::string("Preference store: save failed: ") + sqlite3_errmsg(db_));
    // Finalizing a null statement does nothing, so this also holds when preparing failed or was
    // skipped.
    sqlite3_finalize(insert);
    sqlite3_finalize(remove);
    if (!ok) {
        Exec(db_, "ROLLBACK;");
        return false;
    }
    if (!Exec(db_, "COMMIT;")) {
        // A failed COMMIT can leave the transaction open, and the next Save's BEGIN would then
        // fail.
        Exec(db_, "ROLLBACK;");
        return false;
    }
    // Forgotten only after the commit; each failing return above leaves both marks as they were,
    // so the next Save repeats the whole set.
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
