#pragma once
// The seam to the platform's saved games (one named save holding bytes, a played time, a
// description and a cover picture). Answers may come later; callers don't wait for them.
#include <functional>
#include <string>

#include "core/utilities/rgba_image.h"

struct SavedGameMetadata {
    std::string filename;
    long long playedTimeTicks = 0;  // 10 000 ticks a millisecond
    std::string description;
};

class ISavedGames {
public:
    virtual ~ISavedGames() = default;
    // Opens the saved game, from the cache and else from the network; a conflict keeps the copy
    // with the longest played time.
    virtual void Open(const std::string& filename, std::function<void(bool ok, SavedGameMetadata)> done) = 0;
    virtual void Read(const SavedGameMetadata& game,
                      std::function<void(bool ok, std::string bytes)> done) = 0;
    // An empty cover (0 × 0) means none.
    virtual void Commit(const SavedGameMetadata& game, const std::string& bytes, long long playedTimeTicks,
                        const std::string& description, const RgbaImage& cover,
                        std::function<void(bool ok)> done) = 0;
    virtual void Delete(const SavedGameMetadata& game, std::function<void(bool ok)> done) = 0;
};

// The desktop has no saved-game service: every call fails at once.
class NoSavedGames : public ISavedGames {
public:
    void Open(const std::string&, std::function<void(bool, SavedGameMetadata)> done) override {
        if (done) done(false, {});
    }
    void Read(const SavedGameMetadata&, std::function<void(bool, std::string)> done) override {
        if (done) done(false, {});
    }
    void Commit(const SavedGameMetadata&, const std::string&, long long, const std::string&, const RgbaImage&,
                std::function<void(bool)> done) override {
        if (done) done(false);
    }
    void Delete(const SavedGameMetadata&, std::function<void(bool)> done) override {
        if (done) done(false);
    }
};
