// The preference store over databases that can't be read, can't be written, or hold rows of
// another form: what is kept, what is logged, and that the next save lands.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "engine/core/log.h"
#include "engine/data/preference_store.h"

namespace fs = std::filesystem;
using engine::PreferenceStore;
using Outcome = engine::PreferenceStoreOpening::Outcome;

namespace {

// Gives each test a folder of its own, named by process and test, so runs side by side don't share
// a database. Tests with a table of cases call TearDown and SetUp themselves to get an empty
// folder for each case.
class PrefsFaults : public ::testing::Test {
public:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("drovik_prefs_faults_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "prefs.db").string();
    }
    void TearDown() override {
        // A test may end with the folder's write right taken away, and then its files couldn't be
        // removed.
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }

    // A saved game of `rows` entries, each with a value of some length so they span many pages.
    void WriteGame(int rows) {
        // The store lives to the end of this function, so the database is closed before a test
        // damages the file or changes its rights.
        auto store = PreferenceStore::Open(path_);
        ASSERT_TRUE(store);
        for (int i = 0; i < rows; ++i)
            store->SetString("record" + std::to_string(1000 + i),
                             std::string(300, static_cast<char>('a' + i % 26)));
        // One entry besides the records, so a game of 20 rows holds 21 keys.
        store->SetInt("coins", 42);
        ASSERT_TRUE(store->Save());
    }
    std::string Bytes(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Overwrite(size_t offset, const std::string& bytes) const {
        // Opened for reading as well as writing because writing alone would empty the file; this
        // way only the bytes at the offset change.
        std::fstream f(path_, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(offset));
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::string> BrokenCopies() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().rfind("prefs.db.broken-", 0) == 0)
                names.push_back(entry.path().string());
        return names;
    }
    // Runs raw SQL on the database file.
    void Sql(const std::string& sql) const {
        sqlite3* db = nullptr;
        // SQLite creates the file if there is none, so this can also build a database from
        // nothing.
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }

    fs::path dir_;
    std::string path_;
};

std::string RandomBytes(size_t n) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

TEST_F(PrefsFaults, AnUnreadableDatabaseIsMovedAsideWithWhatCanBeRead) {
    struct Case {
        const char* name;
        std::function<void(PrefsFaults&)> breakIt;
        // Whether the damage leaves records that must be rescued; if not, no particular number is
        // demanded.
        bool someRowsKept;
    };
    const Case cases[] = {
        {"random bytes",
         [](PrefsFaults& t) { std::ofstream(t.path_, std::ios::binary) << RandomBytes(40000); }, false},
        {"truncated",
         [](PrefsFaults& t) {
             // 200 values of 300 characters come to about 60,000 bytes, so half the file still has
             // whole pages of records in it.
             t.WriteGame(200);
             fs::resize_file(t.path_, fs::file_size(t.path_) / 2);
         },
         true},
        {"one bad page",
         [](PrefsFaults& t) {
             t.WriteGame(200);
             // Starts at byte 32768 and covers 4096 bytes, the ninth page if pages are that size;
             // those before and after it stay as they were.
             t.Overwrite(4096 * 8, RandomBytes(4096));
         },
         true},
        {"an index that has lost track of a row",
         [](PrefsFaults& t) {
             t.WriteGame(20);
             // The key index's entry for one record (header, text of 10, a one-byte row id) is
             // pointed at a row that isn't there; the pages themselves stay well formed.
             const std::string entry = std::string("\x03\x21\x01", 3) + "record1010";
             // In SQLite's record format a text of n bytes has the type 13 + 2n, so the ten
             // letters of record1010 give 33, the \x21 in the entry. Keys of another length would
             // need another byte here.
             const size_t at = t.Bytes(t.path_).find(entry);
             ASSERT_NE(at, std::string::npos);
             // The byte right behind the key is the row id. It becomes 127, while the table has 21
             // rows.
             t.Overwrite(at + entry.size(), "\x7f");
         },
         true},
        {"a table of another form",
         [](PrefsFaults& t) { t.Sql("CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('x');"); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.breakIt(*this);
        // Read after the damage and before Open, since Open moves the file away.
        const std::string original = Bytes(path_);

        engine::LogCapture log;
        auto store = PreferenceStore::Open(path_);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->Opening().outcome, Outcome::MovedAside);
        EXPECT_EQ(log.Count("can't be read"), 1);
        // The broken file is kept byte for byte under its new name.
        auto copies = BrokenCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0], store->Opening().brokenCopy);
        EXPECT_EQ(Bytes(copies[0]), original);
        // The count reported must match the keys that can really be used.
        EXPECT_EQ(store->Opening().salvagedRows, static_cast<int>(store->Keys().size()));
        if (c.someRowsKept) {
            EXPECT_GT(store->Opening().salvagedRows, 10);
            // A record is either rescued whole or left out: a value cut short by the damage would
            // not have its 300 characters.
            for (const std::string& key : store->Keys())
                if (key.rfind("record", 0) == 0) { EXPECT_EQ(store->GetString(key).size(), 300u) << key; }
        }

        // Saving works again, and the next start finds a sound database with the salvaged rows.
        store->SetInt("after", 5);
        ASSERT_TRUE(store->Save());
        const auto kept = store->Keys();
        // Closes the first store, so the second has to read what was saved to disk.
        store.reset();
        auto reopened = PreferenceStore::Open(path_);
        ASSERT_TRUE(reopened);
        EXPECT_EQ(reopened->Opening().outcome, Outcome::Opened);
        EXPECT_EQ(reopened->GetInt("after"), 5);
        EXPECT_EQ(reopened->Keys(), kept);
        // Still one copy: the second start found nothing to move aside.
        EXPECT_EQ(BrokenCopies().size(), 1u);
    }
}

TEST_F(PrefsFaults, RowsOfAnotherFormReadAsTheFallbackWithOneLine) {
    // A hand-made table without the game's constraints.
    Sql("CREATE TABLE prefs (key TEXT, kind INTEGER, value);"
        "INSERT INTO prefs VALUES (NULL, 0, 'no key'), ('good', 1, 12), ('text', 0, 'hello'),"
        "('number as int', 1, 'abc'), ('number as float', 2, 'x'), ('int too big', 1, 99999999999),"
        "('text as number', 0, 42), ('odd kind', 9, '<Game />'), ('no value', 1, NULL),"
        "('no kind', NULL, 'loose');");
    engine::LogCapture log;
    auto store = PreferenceStore::Open(path_);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Opening().outcome, Outcome::Opened);
    // Several rows are misfits, yet they share one line, so a badly damaged table doesn't flood
    // the log.
    EXPECT_EQ(log.Count("aren't of the form the game keeps"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);

    EXPECT_EQ(store->GetInt("good"), 12);
    EXPECT_EQ(store->GetString("text"), "hello");
    struct Fallback {
        const char* key;
        // The typed reads refuse these rows, but the content isn't lost. For example, 99999999999
        // is above the int limit of 2147483647, so GetInt gives -7 while GetText still gives the
        // digits.
        std::string text;  // what the value reads as by its text
    };
    for (const Fallback& f : {Fallback{"number as int", "abc"}, Fallback{"number as float", "x"},
                              Fallback{"int too big", "99999999999"}, Fallback{"odd kind", "<Game />"},
                              Fallback{"no kind", "loose"}}) {
        SCOPED_TRACE(f.key);
        EXPECT_EQ(store->GetInt(f.key, -7), -7);
        EXPECT_EQ(store->GetFloat(f.key, -7.5f), -7.5f);
        EXPECT_EQ(store->GetText(f.key), f.text);
    }
    // The other way round is accepted: a number in a row marked as text reads as its digits.
    EXPECT_EQ(store->GetString("text as number"), "42");
    EXPECT_FALSE(store->HasKey("no value"));
    EXPECT_EQ(store->GetText("good"), "12");

    store->SetInt("good", 13);
    EXPECT_TRUE(store->Save());
    store.reset();
    // This table has no unique key, so a save that merely added a row could leave the old 12
    // beside the new 13. Reading 13 after a fresh start shows the new value wins.
    EXPECT_EQ(PreferenceStore::Open(path_)->GetInt("good"), 13);
}

TEST_F(PrefsFaults, AReadOnlyDatabaseIsPlayedInMemoryAndLeftUntouched) {
    WriteGame(20);
    const std::string original = Bytes(path_);
    // Counts the files so that a journal or a moved copy beside the database would be noticed
    // later.
    const auto filesBefore = std::distance(fs::directory_iterator(dir_), fs::directory_iterator());

    engine::LogCapture log;
    // Asks for the read-only opening directly, without touching any rights, so this also runs for
    // the superuser, unlike the test after it.
    auto store = PreferenceStore::OpenReadOnly(path_);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Opening().outcome, Outcome::ReadOnly);
    EXPECT_EQ(log.Count("can't be written"), 1);
    EXPECT_EQ(store->GetInt("coins"), 42);
    EXPECT_EQ(store->Keys().size(), 21u);
    // The game plays on: saves land in memory, and nothing is written beside the file.
    store->SetInt("coins", 99);
    // Save reports success although the file is left alone, so callers need no special case for
    // this mode.
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->GetInt("coins"), 99);
    store.reset();
    EXPECT_EQ(Bytes(path_), original);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), filesBefore);
    // A normal opening finds the old 42: the 99 went with the store that held it.
    EXPECT_EQ(PreferenceStore::Open(path_)->GetInt("coins"), 42);

    // A missing file in a folder that can't be written: an empty game in memory.
    auto missing = PreferenceStore::OpenReadOnly((dir_ / "none.db").string());
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->Keys().empty());
    // Opening must not create the file either.
    EXPECT_FALSE(fs::exists(dir_ / "none.db"));
}

TEST_F(PrefsFaults, AFileOrFolderWithoutWriteRightsIsNotWritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "rights don't bind the superuser";
    struct Case {
        const char* name;
        fs::path target;
        fs::perms perms;
    };
    for (const Case& c : {Case{"file 444", "prefs.db",
                               fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
                          Case{"folder 555", "", fs::perms::owner_read | fs::perms::owner_exec}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        WriteGame(5);
        const std::string original = Bytes(path_);
        // Taken away only after the game is written, which needs those rights itself. The first
        // case locks the file and the second the folder around it.
        fs::permissions(dir_ / c.target, c.perms);
        auto store = PreferenceStore::Open(path_);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->Opening().outcome, Outcome::ReadOnly);
        EXPECT_EQ(store->GetInt("coins"), 42);
        store->SetInt("coins", 1);
        EXPECT_TRUE(store->Save());
        store.reset();
        // Both rights are given back whichever was taken, so the last opening can write again.
        fs::permissions(dir_, fs::perms::owner_all);
        fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(Bytes(path_), original);
        // SQLite keeps this shared-memory file beside a database in write-ahead mode. With only
        // the file locked, the folder would still have let it be created.
        EXPECT_FALSE(fs::exists(path_ + "-shm"));
        // Being read-only isn't remembered: the outcome follows the rights found at each opening.
        EXPECT_EQ(PreferenceStore::Open(path_)->Opening().outcome, Outcome::Opened);
    }
}

}  // namespace
