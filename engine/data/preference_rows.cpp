/*
 * Moves preference rows between the SQLite table prefs and a map in memory, and recovers what it
 * can from a damaged file. Read turns rows into typed values, keeps the first one found for a key
 * and notes odd rows in a Problems; Salvage relies on that to merge several passes over an
 * in-memory image. WriteAll stores a map in one transaction. Connections passed in remain the
 * caller's to close, as does the one OpenUntouched returns, while Salvage closes its own.
 */
#include "engine/data/preference_rows.h"

#include <sqlite3.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/log.h"

namespace engine::preference_rows {

// The value column has no declared type, so SQLite stores what is bound without converting it. The
// text primary key also creates the index sqlite_autoindex_prefs_1, which Salvage names in a
// query.
const char* const kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";

bool Exec(sqlite3* db, const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    // SQLite may fail without a message of its own, so the connection's last error stands in. The
    // message is SQLite's memory and goes back through sqlite3_free, which accepts null.
    if (error) *error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// Names the first three problems and only counts the rest: five rows give three names, "; ..." and
// the number 5. Report tests against the same 3, so the two must change together.
void Problems::Add(const std::string& what) {
    constexpr size_t kNamed = 3;
    if (count_ < kNamed) first_ += (first_.empty() ? "" : "; ") + what;
    ++count_;
}

void Problems::Report(const std::string& path) const {
    if (count_ == 0) return;
    Log::Warning("Preference store " + path + ": " + std::to_string(count_) +
                 (count_ == 1 ? " row isn't" : " rows aren't") + " of the form the game keeps (" + first_ +
                 (count_ > 3 ? "; ..." : "") + "); those values read as their defaults");
}

namespace {

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    // The text must be asked for before the size: the call may convert the value, and the size
    // then refers to the converted bytes. Using that size keeps zero bytes inside the text.
    const unsigned char* text = sqlite3_column_text(stmt, column);
    int bytes = sqlite3_column_bytes(stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes))
                : std::string();
}

// The value of one row, or nothing when the row is skipped.
std::optional<PreferenceStore::Value> ValueOf(sqlite3_stmt* stmt, const std::string& key,
                                              Problems& problems) {
    // Both types are read before any value, since fetching a column as text can convert it and
    // make its type unreliable.
    const int kindType = sqlite3_column_type(stmt, 1);
    const int valueType = sqlite3_column_type(stmt, 2);
    const long long kind = kindType == SQLITE_INTEGER ? sqlite3_column_int64(stmt, 1) : -1;
    if (valueType == SQLITE_NULL) {
        problems.Add("'" + key + "' has no value");
        return std::nullopt;
    }
    if (kind == kInt && valueType == SQLITE_INTEGER) {
        long long v = sqlite3_column_int64(stmt, 2);
        // An integer too big for an int falls through to the end: 3000000000 is reported and kept
        // as the text "3000000000".
        if (v >= INT_MIN && v <= INT_MAX) return PreferenceStore::Value(static_cast<int>(v));
    } else if (kind == kFloat && (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
        double v = sqlite3_column_double(stmt, 2);
        // The bound lies just under the largest float, so the cast can't overflow; 1e39 ends up as
        // text instead.
        if (std::isfinite(v) && std::fabs(v) <= 3.4e38) return PreferenceStore::Value(static_cast<float>(v));
    } else if (kind == kString && (valueType == SQLITE_TEXT || valueType == SQLITE_BLOB)) {
        return PreferenceStore::Value(ColumnText(stmt, 2));
    }
    // Anything else is kept by its text: a record stored under the wrong kind can still be read
    // (and kept aside if it can't), and a number asked for gives the caller's fallback.
    problems.Add("'" + key + "' is stored as kind " + (kind < 0 ? std::string("?") : std::to_string(kind)) +
                 " but isn't one");
    return PreferenceStore::Value(ColumnText(stmt, 2));
}

}  // namespace

// The query must give key, kind and value in that order. Rows are added to those already in the
// map, and the ones read before an error stay there even though the result is false.
bool Read(sqlite3* db, const char* sql, PreferenceStore::Rows& rows, Problems& problems, std::string& error,
          int* errorCode) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // Back to OK so that the loop condition takes another step, also after a continue.
        rc = SQLITE_OK;
        if (sqlite3_column_type(stmt, 0) == SQLITE_NULL) {
            problems.Add("a row has no key");
            continue;
        }
        std::string key = ColumnText(stmt, 0);
        // The first value for a key wins, so a later pass only fills gaps.
        if (rows.count(key)) continue;
        if (auto value = ValueOf(stmt, key, problems)) rows.emplace(std::move(key), std::move(*value));
    }
    // Only a step that ran out of rows counts as success; a failed prepare or a damaged page
    // leaves another code.
    bool ok = rc == SQLITE_DONE;
    if (!ok) {
        // Taken before the finalize, while the connection still holds this error.
        error = sqlite3_errmsg(db);
        if (errorCode) *errorCode = sqlite3_errcode(db);
    }
    sqlite3_finalize(stmt);
    return ok;
}

bool Check(sqlite3* db, std::string& error, int* errorCode) {
    sqlite3_stmt* stmt = nullptr;
    // The full check: the quick one passes an index that has lost track of a row, and the next save
    // that rewrites that row would then fail on every start.
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1);", -1, &stmt, nullptr);
    bool ok = false;
    if (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string verdict = ColumnText(stmt, 0);
        // A sound database answers with the single row "ok"; otherwise the row describes the first
        // problem, as the limit of 1 asks.
        ok = verdict == "ok";
        if (!ok) {
            error = verdict;
            if (errorCode) *errorCode = SQLITE_CORRUPT;
        }
    } else {
        error = sqlite3_errmsg(db);
        if (errorCode) *errorCode = sqlite3_errcode(db);
    }
    sqlite3_finalize(stmt);
    return ok;
}

sqlite3* OpenUntouched(const std::string& path) {
    // A URI: characters that mean something there are escaped.
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char buffer[4];
            // Three characters and the terminating zero fill the buffer: '#' becomes %23.
            std::snprintf(buffer, sizeof buffer, "%%%02X", static_cast<unsigned char>(c));
            uri += buffer;
        } else {
            uri += c;
        }
    }
    // Tells SQLite that the file won't change, so it takes no locks and looks for no journal or
    // log beside it.
    uri += "?immutable=1";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        // A failed open usually still hands back a connection, which has to be closed.
        if (db) sqlite3_close(db);
        return nullptr;
    }
    return db;
}

namespace {

// The file's bytes made fit to be read in memory: a header that promises more pages than the file
// holds (a cut file) is told the true count, and a write-ahead-log mark is taken back, since a
// database in memory has no log.
std::string ReadableImage(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    constexpr size_t kHeader = 100;
    // Too short or without SQLite's opening bytes: returned as it is, for SQLite to refuse. The 16
    // includes the zero that ends the signature. A file that can't be opened gives an empty
    // string.
    if (bytes.size() < kHeader || bytes.compare(0, 16, std::string("SQLite format 3\0", 16)) != 0)
        return bytes;
    auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    size_t pageSize = (static_cast<size_t>(byte(16)) << 8) | byte(17);
    // The size is stored in two bytes, which can't hold 65536, so the format writes 1 for it.
    if (pageSize == 1) pageSize = 65536;
    // Page sizes are powers of two from 512 up; with any other value the page count is left alone,
    // which also avoids dividing by zero.
    if (pageSize >= 512 && (pageSize & (pageSize - 1)) == 0) {
        const size_t pages = bytes.size() / pageSize;
        const size_t promised = (static_cast<size_t>(byte(28)) << 24) |
                                (static_cast<size_t>(byte(29)) << 16) | (static_cast<size_t>(byte(30)) << 8) |
                                byte(31);
        if (promised > pages) {
            // Written with the highest byte first, as the header stores it. With pages of 4096
            // bytes, a file cut to 30000 bytes holds 7 whole pages, so a promised 10 becomes 7.
            for (int i = 0; i < 4; ++i) bytes[28 + i] = static_cast<char>((pages >> (8 * (3 - i))) & 0xFF);
        }
    }
    if (byte(18) == 2) bytes[18] = 1;
    if (byte(19) == 2) bytes[19] = 1;
    return bytes;
}

}  // namespace

PreferenceStore::Rows Salvage(const std::string& path, Problems& problems) {
    PreferenceStore::Rows rows;
    std::string image = ReadableImage(path);
    if (image.empty()) return rows;
    sqlite3* db = nullptr;
    // SQLite reads the image where it lies and doesn't take ownership, so the string must stay
    // unchanged until the connection is closed.
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_deserialize(db, "main", reinterpret_cast<unsigned char*>(image.data()),
                            static_cast<sqlite3_int64>(image.size()),
                            static_cast<sqlite3_int64>(image.size()),
                            SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        if (db) sqlite3_close(db);
        return rows;
    }
    std::string error;
    // The results of the passes are ignored, since one that stops at damage has still added its
    // rows. If rows 40 to 50 of 100 can't be read, this pass brings 1 to 39 and the next one 100
    // down to 51.
    Read(db, "SELECT key, kind, value FROM prefs;", rows, problems, error);
    // Past a damaged page: what follows it, read from the end.
    Read(db, "SELECT key, kind, value FROM prefs ORDER BY rowid DESC;", rows, problems, error);
    // Through the key index, which may lie on pages the table's damage left whole.
    Read(db, "SELECT key, kind, value FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key;", rows,
         problems, error);
    sqlite3_close(db);  // before the image it reads goes
    return rows;
}

// Inserts or replaces the rows of the map, all or none; table rows whose keys aren't in the map
// stay as they are. The caller must not have a transaction open, since BEGIN would fail.
bool WriteAll(sqlite3* db, const PreferenceStore::Rows& rows) {
    std::string error;
    // IMMEDIATE takes the write lock at once, so a database locked by another writer fails here
    // and not halfway through the rows.
    if (!Exec(db, "BEGIN IMMEDIATE;", &error)) {
        Log::Error("Preference store: can't write the rows: " + error);
        return false;
    }
    sqlite3_stmt* stmt = nullptr;
    bool ok = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?);", -1,
                                 &stmt, nullptr) == SQLITE_OK;
    for (auto it = rows.begin(); ok && it != rows.end(); ++it) {
        // A statement that has been stepped must be reset before it accepts new bindings. All
        // three are bound again each time, so nothing carries over from the row before.
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, it->first.c_str(), static_cast<int>(it->first.size()), SQLITE_TRANSIENT);
        if (auto* s = std::get_if<std::string>(&it->second)) {
            sqlite3_bind_int(stmt, 2, kString);
            sqlite3_bind_text(stmt, 3, s->c_str(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        } else if (auto* i = std::get_if<int>(&it->second)) {
            sqlite3_bind_int(stmt, 2, kInt);
            sqlite3_bind_int(stmt, 3, *i);
        } else {
            sqlite3_bind_int(stmt, 2, kFloat);
            // A float widens to a double exactly, so the same value comes back when it is read.
            sqlite3_bind_double(stmt, 3, std::get<float>(it->second));
        }
        ok = sqlite3_step(stmt) == SQLITE_DONE;
    }
    // Saved now, because the rollback below would replace the connection's error.
    if (!ok) error = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    if (ok && Exec(db, "COMMIT;", &error)) return true;
    // Reached after a failed COMMIT as well, which can leave the transaction open.
    Exec(db, "ROLLBACK;");
    Log::Error("Preference store: can't write the rows: " + error);
    return false;
}

}  // namespace engine::preference_rows
