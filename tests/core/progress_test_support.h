#pragma once
// Shared set-up for the saved-state tests: a fresh World (so a fresh in-memory preference store and
// no loaded instance) and a small catalogue with the game's item names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/progress/progress.h"
#include "engine/data/preference_store.h"
#include "engine/scene/world.h"

inline StartingCatalogue TestCatalogue() {
    StartingCatalogue c;
    c.guns = {"Rambow", "Blaster", "Shotgun", "Scuzi", "MP3", "Oneshot", "Peacesmacker"};
    c.suits = {"Vektar", "BoyScout", "UltraForce", "Punk", "Amigo", "Tank", "Afro", "Rasta"};
    c.cars = {"Alligator", "Anihilator", "Bike", "DarkFury", "UltraRaptor"};
    c.levels = {"Level1", "Level2", "Level3", "Level4"};
    c.startingCar = "Alligator";
    c.startingSuit = "Vektar";
    c.startingLevel = "Level1";
    return c;
}

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartingCatalogueSource source;
        source.read = [] { return TestCatalogue(); };
        source.setStartingGun = [this](const std::string& gun) { startingGun = gun; };
        Progress::SetStartingCatalogue(source);
    }
    engine::World world;
    std::string startingGun = "Hand?";
};

inline std::filesystem::path GoldenPath(const std::string& name) {
    return std::filesystem::path(DROVIK_SOURCE_DIR) / "tests/core/golden" / name;
}

// Compares text with a golden file byte for byte; DROVIK_UPDATE_GOLDEN=1 writes the file instead.
inline void ExpectGolden(const std::string& name, const std::string& text) {
    auto path = GoldenPath(name);
    if (const char* update = std::getenv("DROVIK_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden file " << path << " (run with DROVIK_UPDATE_GOLDEN=1 to make it)";
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(golden.str(), text) << "differs from " << path;
}
