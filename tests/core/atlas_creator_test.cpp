/*
 * Packs small solid images onto 64-pixel pages through the static AtlasCreator and finds them
 * again by a marker pixel. The page size and the output writer are static state shared by the
 * whole test program, so the fixture sets the size before a test and puts both back afterwards.
 * Each atlas carries a texture, a list of rectangles and a tree under root, and the tests check
 * these against one another. Other tests hand a page back in to be continued, offer images that
 * must be refused, cut circles out of an image and save through a callback.
 */
#include "core/utilities/atlas_creator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/log.h"

namespace {

RgbaImage Solid(const std::string& name, int w, int h, uint8_t tone) {
    RgbaImage image(name, w, h, Rgba32{tone, tone, tone, 255});
    // The marker's alpha is 4 while the fill has 255, so it can't be mistaken for any tone.
    // Finding it at a rectangle's far corner shows that position and size both fit. A zero-sized
    // image has no pixel to mark, hence the guard.
    if (w > 0 && h > 0) image.At(w - 1, h - 1) = Rgba32{1, 2, 3, 4};  // a corner to find again
    return image;
}

struct AtlasTest : ::testing::Test {
    void SetUp() override { AtlasCreator::AtlasSize = 64; }
    void TearDown() override {
        AtlasCreator::AtlasSize = 1024;
        // The save test installs a lambda that captures its locals by reference, so the writer
        // must be dropped before another test could call it.
        AtlasCreator::SetOutput({}, nullptr);
    }
};

TEST_F(AtlasTest, PacksImagesAndRecordsWhereTheyLanded) {
    // The three areas are 1024, 512 and 256 pixels, 1792 of the page's 4096, so a single page is
    // enough.
    std::vector<RgbaImage> images = {Solid("a", 32, 32, 10), Solid("b", 32, 16, 20), Solid("c", 16, 16, 30),
                                     Solid("a", 8, 8, 99)};  // the same name again is skipped
    auto atlases = AtlasCreator::CreateAtlas("test", images);
    ASSERT_EQ(atlases.size(), 1u);
    const auto& atlas = atlases[0];
    ASSERT_TRUE(atlas.texture);
    EXPECT_EQ(atlas.texture->width, 64);
    ASSERT_EQ(atlas.uvRects.size(), 3u);
    EXPECT_EQ(atlas.uvRects[0].name, "a");
    EXPECT_EQ(atlas.uvRects[1].name, "b");
    EXPECT_EQ(atlas.uvRects[2].name, "c");
    EXPECT_EQ(atlas.root->sortIndex, 3);

    // The first image sits in the lower-left corner; its rectangle is shrunk by half a pixel.
    EXPECT_FLOAT_EQ(atlas.uvRects[0].uvRect.x, 0.5f / 64);
    // Half a pixel comes off both sides, so 32 pixels become 31 here, while the separate width
    // field keeps the full 32.
    EXPECT_FLOAT_EQ(atlas.uvRects[0].uvRect.width, 31.0f / 64);
    EXPECT_EQ(atlas.uvRects[0].width, 32);
    EXPECT_EQ(atlas.texture->At(0, 0), (Rgba32{10, 10, 10, 255}));
    EXPECT_EQ(atlas.texture->At(31, 31), (Rgba32{1, 2, 3, 4}));
    // No two images overlap, and each one's pixels are where its rectangle says.
    for (size_t i = 0; i < atlas.uvRects.size(); ++i) {
        const auto& d = atlas.uvRects[i];
        // Undoes the inset: a rectangle starting at pixel 32 has x = 32.5 / 64, and scaling back
        // and taking off 0.5 gives 32. Because 64 is a power of two the scaling is exact, so the
        // truncating cast loses no pixel.
        const int x = static_cast<int>(d.uvRect.x * 64 - 0.5f), y = static_cast<int>(d.uvRect.y * 64 - 0.5f);
        EXPECT_EQ(atlas.texture->At(x + d.width - 1, y + d.height - 1), (Rgba32{1, 2, 3, 4})) << d.name;
        for (size_t j = i + 1; j < atlas.uvRects.size(); ++j)
            EXPECT_FALSE(d.uvRect.Overlaps(atlas.uvRects[j].uvRect));
    }
    std::vector<std::string> names;
    atlas.root->GetNames(names);
    EXPECT_EQ(names.size(), 3u);
    EXPECT_TRUE(atlas.root->Contains("c"));
}

TEST_F(AtlasTest, AFullPageOpensTheNextAndAStartingAtlasIsContinued) {
    // Two strips of 40 rows need 80 and a page has 64, so q opens a second page. The small r would
    // also fit in the 24 rows left on the first page, yet it is expected beside q, on the page
    // opened last.
    std::vector<RgbaImage> images = {Solid("p", 64, 40, 1), Solid("q", 64, 40, 2), Solid("r", 10, 10, 3)};
    auto atlases = AtlasCreator::CreateAtlas("pages", images);
    ASSERT_EQ(atlases.size(), 2u);
    EXPECT_EQ(atlases[0].uvRects.size(), 1u);
    ASSERT_EQ(atlases[1].uvRects.size(), 2u);
    EXPECT_EQ(atlases[1].uvRects[0].name, "q");

    // The continued page already holds q and r, so this r is skipped by name although its tone
    // differs, and only s is added.
    auto more = AtlasCreator::CreateAtlas("pages", {Solid("s", 10, 10, 4), Solid("r", 10, 10, 5)},
                                          std::move(atlases[1]));
    ASSERT_EQ(more.size(), 1u);
    ASSERT_EQ(more[0].uvRects.size(), 3u);
    EXPECT_EQ(more[0].uvRects[2].name, "s");
    EXPECT_EQ(more[0].root->sortIndex, 3);
}

TEST_F(AtlasTest, AnImageLargerThanAPageIsRefusedWithALogLine) {
    const RgbaImage cases[] = {Solid("wide", 65, 10, 1), Solid("tall", 10, 200, 1), Solid("empty", 0, 0, 1)};
    for (const auto& big : cases) {
        SCOPED_TRACE(big.name);
        engine::LogCapture log;
        // The refused image stands between two good ones, which shows that it neither ends the
        // packing nor leaves an entry behind.
        auto atlases =
            AtlasCreator::CreateAtlas("big", {Solid("before", 8, 8, 1), big, Solid("after", 8, 8, 2)});
        ASSERT_EQ(atlases.size(), 1u);
        ASSERT_EQ(atlases[0].uvRects.size(), 2u);
        EXPECT_EQ(atlases[0].uvRects[1].name, "after");
        EXPECT_TRUE(log.Contains(big.name));
        auto alone = AtlasCreator::CreateAtlas("big", {big});
        // With nothing placed there is still one page, just without rectangles.
        ASSERT_EQ(alone.size(), 1u);
        EXPECT_TRUE(alone[0].uvRects.empty());
    }
    RgbaImage broken("broken", 8, 8);
    broken.pixels.resize(3);  // says 8 x 8, holds three pixels
    engine::LogCapture log;
    auto atlases = AtlasCreator::CreateAtlas("broken", {broken});
    EXPECT_TRUE(atlases[0].uvRects.empty());
    EXPECT_TRUE(log.Contains("broken"));
}

TEST_F(AtlasTest, CircularCutOutStaysInsideItsImage) {
    RgbaImage source = Solid("src", 20, 20, 200);
    RgbaImage circle = AtlasCreator::CalculateTexture(10, 10, 5, 10, 10, source);
    EXPECT_EQ(circle.width, 10);
    EXPECT_EQ(circle.height, 10);
    EXPECT_EQ(circle.At(5, 5), (Rgba32{200, 200, 200, 255}));  // the centre
    // From 0, 0 to the centre at 5, 5 is about 7.07 pixels, more than the radius of 5, so the
    // pixel keeps its default value.
    EXPECT_EQ(circle.At(0, 0), Rgba32{});                      // a corner, outside the circle
    // A circle bigger than the image, near the source's edge: nothing is written out of bounds.
    RgbaImage small = AtlasCreator::CalculateTexture(4, 6, 8, 1, 1, source);
    EXPECT_EQ(small.width, 4);
    EXPECT_EQ(small.height, 6);
    EXPECT_EQ(small.pixels.size(), 24u);
}

TEST_F(AtlasTest, SavingGoesThroughTheInstalledWriter) {
    auto atlases = AtlasCreator::CreateAtlas("save", {Solid("a", 8, 8, 1)});
    EXPECT_FALSE(AtlasCreator::SaveAtlas(nullptr, "x"));
    EXPECT_FALSE(AtlasCreator::SaveAtlas(&atlases[0], "x"));  // no writer installed
    const auto folder =
        std::filesystem::temp_directory_path() / ("drovik_atlas_save_test_" + std::to_string(::getpid()));
    // The callback writes nothing to disk, so the Debug folder found below must come from
    // SaveAtlas. Clearing leftovers first keeps that check meaningful.
    std::filesystem::remove_all(folder);
    std::filesystem::path written;
    AtlasCreator::SetOutput(folder, [&](const std::filesystem::path& path, const RgbaImage& image) {
        written = path;
        return image.width == 64;
    });
    EXPECT_TRUE(AtlasCreator::SaveAtlas(&atlases[0], "friends"));
    EXPECT_EQ(written, folder / "Debug" / "friends.png");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Debug"));
    std::filesystem::remove_all(folder);
}

}  // namespace
