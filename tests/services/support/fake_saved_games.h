/*
 * Stands in for the online saved games with a single slot of bytes that tests fill, empty and
 * inspect. Each operation calls its callback before it returns, so no world step is needed between
 * a request and its result. What Commit writes is what the next Read gives back.
 */
#pragma once
// A signed-in game service and a saved-games service in memory, for the cloud save's tests.
#include <optional>
#include <string>
#include <vector>

#include "services/cloud/saved_games.h"
#include "services/gameservice/desktop_game_service.h"

class SignedInGameService : public DesktopGameService {
public:
    bool IsSignedIn() const override { return true; }
};

class FakeSavedGames : public ISavedGames {
public:
    // Shares its name with the method below, so code that follows has to write struct Commit to
    // mean the type.
    struct Commit {
        std::string filename;
        std::string bytes;
        long long playedTimeTicks = 0;
        std::string description;
        int coverWidth = 0, coverHeight = 0;
    };
    // The stored data of the one saved game; nothing: opening fails.
    std::optional<std::string> stored;
    // Makes Read fail while Open still succeeds, which an empty slot can't do.
    bool failRead = false;
    std::vector<std::string> opened;
    std::vector<Commit> commits;
    int deletes = 0;

    // The name is recorded even when opening fails, and it does not select anything: whatever the
    // name, the same slot is opened.
    void Open(const std::string& filename, std::function<void(bool, SavedGameMetadata)> done) override {
        opened.push_back(filename);
        if (!stored) return done(false, {});
        done(true, SavedGameMetadata{filename, 0, ""});
    }
    void Read(const SavedGameMetadata&, std::function<void(bool, std::string)> done) override {
        if (failRead || !stored) return done(false, {});
        done(true, *stored);
    }
    // Needs no earlier Open and fills an empty slot. Of the cover just the size is kept.
    void Commit(const SavedGameMetadata& game, const std::string& bytes, long long playedTimeTicks,
                const std::string& description, const RgbaImage& cover,
                std::function<void(bool)> done) override {
        commits.push_back({game.filename, bytes, playedTimeTicks, description, cover.width, cover.height});
        stored = bytes;
        done(true);
    }
    void Delete(const SavedGameMetadata&, std::function<void(bool)> done) override {
        ++deletes;
        stored.reset();
        done(true);
    }
};
