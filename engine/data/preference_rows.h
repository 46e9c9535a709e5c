#pragma once
// Reading and writing the rows of the preference database, for the store and for the code that
// opens, checks and salvages a database.
#include <string>

#include "engine/data/preference_store.h"

struct sqlite3;

namespace engine::preference_rows {

enum Kind { kString = 0, kInt = 1, kFloat = 2 };

extern const char* const kCreateTable;

// Runs sql; the error text when it fails (nothing is logged).
bool Exec(sqlite3* db, const char* sql, std::string* error = nullptr);

// Rows that can't be used as they are, reported in one log line once reading is over: a row without
// a key is skipped, a value without content is skipped, and a value that isn't of its kind is kept
// as its text (so a number asked for reads as the caller's fallback).
class Problems {
public:
    void Add(const std::string& what);
    // One line naming the first few; nothing when there were none.
    void Report(const std::string& path) const;
    size_t Count() const { return count_; }

private:
    std::string first_;
    size_t count_ = 0;
};

// Every row the statement `sql` (key, kind, value) gives, added to rows unless the key is there.
// False with `error` set when the database can't be read to the end; rows keeps what was read.
bool Read(sqlite3* db, const char* sql, PreferenceStore::Rows& rows, Problems& problems, std::string& error,
          int* errorCode = nullptr);
// SQLite's own check of the database; false with its first complaint in `error`.
bool Check(sqlite3* db, std::string& error, int* errorCode = nullptr);

// The rows that can still be read from an unreadable database, from its start and from its end.
PreferenceStore::Rows Salvage(const std::string& path, Problems& problems);

// Opens path for reading only, writing nothing beside it (no journal, no shared-memory file).
sqlite3* OpenUntouched(const std::string& path);

// Writes every row in one transaction; false (with a log line) when it failed.
bool WriteAll(sqlite3* db, const PreferenceStore::Rows& rows);

}  // namespace engine::preference_rows
