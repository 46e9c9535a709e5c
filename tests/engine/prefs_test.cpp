/*
 * Writes preferences to a temporary file, reopens it and checks which values and deletions reached
 * the disk, then follows pending changes in an in-memory store. Setters and deletes stay pending
 * until Save commits them, and a later Open of the same path sees just what was committed. The
 * stages of the file test depend on their order, since each reads what the one before it saved.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/preference_store.h"

using engine::PreferenceStore;

TEST(PreferenceStore, ValuesSurviveCommitAndReopen) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("drovik_prefs_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string path = (dir / "prefs.db").string();
    {
        auto store = PreferenceStore::Open(path);
        ASSERT_TRUE(store);
        store->SetString("Progress+Game+p_game", "<Game />");
        store->SetInt("coins", 42);
        store->SetFloat("volume", 0.25f);
        store->SetString("lost", "never saved");
        ASSERT_TRUE(store->Save());
        // Still pending when the store goes out of scope, so the reopened file must hold the value
        // from before the Save.
        store->SetString("lost", "changed after the save");
    }
    auto store = PreferenceStore::Open(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("Progress+Game+p_game"), "<Game />");
    EXPECT_EQ(store->GetInt("coins"), 42);
    EXPECT_FLOAT_EQ(store->GetFloat("volume"), 0.25f);
    EXPECT_EQ(store->GetString("lost"), "never saved");
    // A value of another kind reads as the default, like a missing one.
    EXPECT_EQ(store->GetInt("volume", 7), 7);
    EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");

    store->DeleteKey("coins");
    store->Save();
    EXPECT_FALSE(PreferenceStore::Open(path)->HasKey("coins"));
    store->DeleteAll();
    store->SetInt("fresh", 1);
    store->Save();
    auto reopened = PreferenceStore::Open(path);
    EXPECT_EQ(reopened->Keys(), (std::set<std::string>{"fresh"}));
    std::filesystem::remove_all(dir);
}

TEST(PreferenceStore, InMemoryStoreStartsEmpty) {
    auto store = PreferenceStore::Open(":memory:");
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->HasKey("anything"));
    store->SetInt("a", 1);
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(store->GetInt("a"), 1);
}
