/*
 * Reads and writes the cloud copy through the saved-games service in games_. LoadGameSaves opens
 * the saved game, keeps its metadata in temp_ and reads its bytes; a copy that passes the checks
 * goes to loaded_, from where ReplaceLocalSaveFromCloud can put it into the current state.
 * SaveGameSave writes to the game in temp_, so an open must have succeeded first.
 */
#include "services/cloud/cloud_save.h"

#include <algorithm>

#include "core/config/date_time.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "services/gameservice/game_center_wrapper.h"

CloudSave& CloudSave::Current() { return engine::World::Current().Service<CloudSave>(); }

bool CloudSave::SignedIn() const { return GameCenterWrapper::isLoggedIn(); }

void CloudSave::SetSavedGames(std::unique_ptr<ISavedGames> games) {
    // A null argument installs NoSavedGames, so games_ can be used without a null check
    // afterwards.
    games_ = games ? std::move(games) : std::make_unique<NoSavedGames>();
}

void CloudSave::SaveGameSave() {
    if (!SignedIn()) return;
    engine::Log::Info("SaveGameSave");
    if (!temp_) {
        engine::Log::Info("Cloud save: no saved game was opened in this run; nothing is written");
        return;
    }
    SaveGame(*temp_, CloudProgress::FromCurrent().ToXml(), kPlayedTimeTicks);
}

void CloudSave::LoadGameSaves() {
    if (!SignedIn()) return;
    OpenSavedGame(kSavedGameName);
}

void CloudSave::OpenSavedGame(const std::string& filename) {
    games_->Open(filename, [](bool ok, SavedGameMetadata game) {
        // The answer may arrive when the world, and this service with it, is gone. The callbacks
        // therefore capture no this and look the service up again.
        if (!ok || !engine::World::CurrentOrNull()) return;
        CloudSave& self = Current();
        self.temp_ = game;
        self.games_->Read(game, [](bool read, std::string bytes) {
            if (engine::World::CurrentOrNull()) Current().OnSavedGameDataRead(read, bytes);
        });
    });
}

void CloudSave::OnSavedGameDataRead(bool ok, const std::string& data) {
    if (!ok) return;
    std::string why;
    auto copy = ReadCloudProgress(data, &why);
    if (!copy) {
        engine::Log::Warning("Cloud save: the cloud copy is not used (" + why + "); the local state stays");
        return;
    }
    // Kept before the comparison below, so the copy is available even when the dialog is not
    // shown.
    loaded_ = std::move(copy);
    loadedLevelCoins_ = loaded_->game.currency;
    loadedLevelDistance_ = loaded_->game.totalDistance;
    const int cloudLevel = loaded_->LevelNumber();
    loadedLevelNum_ = std::to_string(cloudLevel);
    const int localCoins = Progress::game().currency;
    const int localLevel = CloudProgress::FromCurrent().LevelNumber();
    engine::Log::Info("Cloud save: cloud coins " + std::to_string(loadedLevelCoins_) + ", local coins " +
                      std::to_string(localCoins) + "; cloud level " + loadedLevelNum_ + ", local level " +
                      std::to_string(localLevel));
    // Both must be lower for the cloud copy to be passed over. 100 coins at level 7 against a
    // local 200 at level 5 is still shown, and so are equal coins.
    if (loadedLevelCoins_ < localCoins && cloudLevel < localLevel) return;
    ShowCloudProgress();
}

void CloudSave::SaveGame(const SavedGameMetadata& game, const std::string& bytes, long long playedTimeTicks) {
    const std::string description = "Saved game at " + DateTime::Now().Format("MM/dd/yyyy HH:mm:ss");
    // The callback touches no member, so unlike the others it needs no world check.
    games_->Commit(game, bytes, playedTimeTicks, description, getScreenshot(), [](bool ok) {
        engine::Log::Info(ok ? "Cloud save: saved" : "Cloud save: the save was not written");
    });
}

void CloudSave::ShowCloudProgress() { GameCenterWrapper::ShowCloudProgress(); }

void CloudSave::ReplaceLocalSaveFromCloud() {
    // Without a copy that passed the checks the local state stays untouched.
    if (!loaded_) return;
    engine::Log::Info("REPLACING with the cloud copy at level " + loadedLevelNum_ + ", " +
                      std::to_string(loadedLevelCoins_) + " coins");
    ReplaceLocalProgress(*loaded_);
}

void CloudSave::DeleteGameData(const std::string& filename) {
    // Delete takes the metadata that Open hands over, so the game is opened first.
    games_->Open(filename, [](bool ok, SavedGameMetadata game) {
        if (!ok || !engine::World::CurrentOrNull()) return;
        Current().games_->Delete(game, [](bool) {});
    });
}

RgbaImage CloudSave::getScreenshot() const {
    // With no screen source, or no picture from it, the result is an empty image and the save goes
    // on without a cover.
    if (!screen_) return {};
    auto screen = screen_();
    if (!screen) return {};
    return ScaleIntoCover(*screen);
}

// Picks single pixels without blending. Width and height scale separately, so a screen of another
// shape is stretched to fit.
RgbaImage CloudSave::ScaleIntoCover(const RgbaImage& screen) {
    if (!screen.IsValid() || screen.width <= 0 || screen.height <= 0) return {};
    RgbaImage cover("cover", kCoverWidth, kCoverHeight);
    // Each cover pixel takes the screen pixel under its centre: every read stays on the screen.
    for (int y = 0; y < kCoverHeight; ++y) {
        // On a screen twice the cover's height, row 0 reads screen row 1 and row 1 reads screen
        // row 3. Multiplying before dividing keeps the fraction from being lost early.
        const long long sy = (2LL * y + 1) * screen.height / (2LL * kCoverHeight);
        for (int x = 0; x < kCoverWidth; ++x) {
            const long long sx = (2LL * x + 1) * screen.width / (2LL * kCoverWidth);
            cover.At(x, y) = screen.At(static_cast<int>(std::min<long long>(sx, screen.width - 1)),
                                       static_cast<int>(std::min<long long>(sy, screen.height - 1)));
        }
    }
    return cover;
}
