#pragma once
// The cloud save: a copy of the whole saved state kept as the platform's saved game "dw". It is
// read when the menu first sees the sign-in and written at the moments the game saves anyway; all
// of it runs only while the game service is signed in (never, on the desktop). A copy read from
// the cloud is checked in full before it may replace anything.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/utilities/rgba_image.h"
#include "services/cloud/cloud_progress.h"
#include "services/cloud/saved_games.h"

class CloudSave {
public:
    static constexpr const char* kSavedGameName = "dw";
    static constexpr long long kPlayedTimeTicks = 20000;
    static constexpr int kCoverWidth = 1024;
    static constexpr int kCoverHeight = 700;

    static CloudSave& Current();

    // Signed in only: the current state onto the saved game opened earlier in this run.
    void SaveGameSave();
    // Signed in only: opens "dw" and reads it.
    void LoadGameSaves();
    void OpenSavedGame(const std::string& filename);
    // The bytes of the saved game: a checked copy is kept, and the restore dialog opens unless the
    // copy is behind the local state in both coins and level. A copy that fails its checks is
    // dropped with one log line; the local state and the last good copy stay.
    void OnSavedGameDataRead(bool ok, const std::string& data);
    void SaveGame(const SavedGameMetadata& game, const std::string& bytes, long long playedTimeTicks);
    // The restore dialog with what the last read gave.
    void ShowCloudProgress();
    // When a copy was read: all twelve records of the current state become the copy's.
    void ReplaceLocalSaveFromCloud();
    void DeleteGameData(const std::string& filename);

    // The cover of a save: the screen scaled into a 1024 × 700 picture (nothing without a screen).
    RgbaImage getScreenshot() const;
    static RgbaImage ScaleIntoCover(const RgbaImage& screen);

    const std::optional<CloudProgress>& loadedCloudProgress() const { return loaded_; }
    const std::string& loadedLevelNum() const { return loadedLevelNum_; }
    int loadedLevelCoins() const { return loadedLevelCoins_; }
    int loadedLevelDistance() const { return loadedLevelDistance_; }
    const std::optional<SavedGameMetadata>& temp() const { return temp_; }

    // nullptr: back to the desktop's none.
    void SetSavedGames(std::unique_ptr<ISavedGames> games);
    ISavedGames& savedGames() { return *games_; }
    // Where the screen's pixels come from (none by default, so saves go without a cover).
    void SetScreenSource(std::function<std::optional<RgbaImage>()> source) { screen_ = std::move(source); }

private:
    bool SignedIn() const;

    std::unique_ptr<ISavedGames> games_ = std::make_unique<NoSavedGames>();
    std::function<std::optional<RgbaImage>()> screen_;
    std::optional<CloudProgress> loaded_;
    std::string loadedLevelNum_ = "Not loaded";
    int loadedLevelCoins_ = -1;
    int loadedLevelDistance_ = -1;
    std::optional<SavedGameMetadata> temp_;
};
