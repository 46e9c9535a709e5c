/*
 * Checks the way of a downloaded picture from raw bytes to a sprite in the cross-promotion
 * overlay. The first test feeds whole, damaged and oversized files to the decoder, the second
 * turns decoded bytes into a sprite and looks its texture up in the renderer, and the last runs
 * the whole overlay with a fake transport. All of them start from one sample PNG and one sample
 * JPEG, read once and copied before they are altered.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/game/game.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/render/image_bytes.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "services/analytics/analytics_manager.h"
#include "services/crosspromo/downloaded_pictures.h"
#include "services/crosspromo/video_controller.h"
#include "services/crosspromo/video_show_on_canvas.h"
#include "tests/services/support/net_test_support.h"

using namespace engine;

namespace {

// A missing file fails the running test and gives an empty string, so the callers need no error
// path of their own.
std::string SampleBytes(const std::string& file) {
    auto path = Resources::Find("services/crosspromo_sample/" + file);
    EXPECT_TRUE(path) << file;
    auto bytes = path ? ReadFile(*path) : std::nullopt;
    return bytes.value_or("");
}

// The icon (a 256 x 256 PNG) and the banner (a 1024 x 400 JPEG) of the sample folder.
const std::string& Png() {
    // Read at the first call, inside a test, so a missing sample is reported there and only once.
    static const std::string bytes = SampleBytes("icon.png");
    return bytes;
}
const std::string& Jpeg() {
    static const std::string bytes = SampleBytes("banner.jpg");
    return bytes;
}

// Writes the number with its highest byte first, filling from the last byte back: 30000 is 0x7530,
// so four bytes become 00 00 75 30. The range must lie inside the string, and bits beyond the
// width are dropped.
void PutBig(std::string& bytes, size_t at, uint32_t value, int width) {
    for (int i = width - 1; i >= 0; --i, value >>= 8) bytes[at + i] = static_cast<char>(value & 0xFF);
}
// The PNG with another size in its header (width at 16, height at 20).
std::string PngDeclaring(uint32_t w, uint32_t h) {
    std::string b = Png();
    // The header's checksum stays as it was, so the size has to be refused from the header alone,
    // before any decoding.
    PutBig(b, 16, w, 4);
    PutBig(b, 20, h, 4);
    return b;
}
// The JPEG with another size in its frame header.
std::string JpegDeclaring(uint32_t w, uint32_t h) {
    std::string b = Jpeg();
    // The search starts after the two-byte start marker. Counted from the frame marker, two bytes
    // of length and one of precision follow, which puts the height at 5 and the width at 7, height
    // first unlike in a PNG.
    const size_t frame = b.find("\xFF\xC0", 2);
    EXPECT_NE(frame, std::string::npos);
    PutBig(b, frame + 5, h, 2);
    PutBig(b, frame + 7, w, 2);
    return b;
}

TEST(PictureBytes, OnlyWholePngAndJpegPicturesWithinTheCapsDecode) {
    // The cases below rely on this size: the byte cap case needs more than 1000 bytes to refuse.
    ASSERT_GT(Png().size(), 1000u);
    ASSERT_GT(Jpeg().size(), 1000u);
    struct Case {
        const char* name;
        std::string bytes;
        size_t maxBytes;
        int width, height;   // 0: refused
        const char* reason;  // part of the refusal
    };
    const Case cases[] = {
        {"a PNG", Png(), 1 << 20, 256, 256, ""},
        {"a JPEG (its frame header after others)", Jpeg(), 1 << 20, 1024, 400, ""},
        {"past the byte cap", Png(), 1000, 0, 0, "larger than 1000 bytes"},
        {"no bytes", "", 1 << 20, 0, 0, "no bytes"},
        {"an error page", "<html><body>Not found</body></html>", 1 << 20, 0, 0, "not a PNG or JPEG"},
        {"a cut-off PNG", Png().substr(0, Png().size() / 2), 1 << 20, 0, 0, "doesn't decode"},
        {"a cut-off JPEG", Jpeg().substr(0, Jpeg().size() / 2), 1 << 20, 0, 0, "cut off"},
        {"a PNG cut inside its header", Png().substr(0, 20), 1 << 20, 0, 0, "header is damaged"},
        {"a PNG declaring 30000 a side", PngDeclaring(30000, 30000), 1 << 20, 0, 0, "declares 30000x30000"},
        {"a PNG declaring no width", PngDeclaring(0, 256), 1 << 20, 0, 0, "declares 0x256"},
        {"a JPEG declaring 60000 a side", JpegDeclaring(60000, 60000), 1 << 20, 0, 0, "declares 60000x60000"},
        {"a JPEG with no frame header", Jpeg().substr(0, 100), 1 << 20, 0, 0, "header is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        // The side limit of 2048 leaves room for the samples, at most 1024 wide, and stops the
        // headers that declare 30000 or 60000.
        auto image = DecodeImageBytes(c.bytes, c.maxBytes, 2048, &why);
        if (c.width > 0) {
            ASSERT_TRUE(image) << why;
            EXPECT_EQ(image->width, c.width);
            EXPECT_EQ(image->height, c.height);
            // One 32-bit value per pixel, 256 * 256 = 65536 for the icon, with the alpha in the
            // top byte. The JPEG has no alpha of its own and must come out opaque too.
            EXPECT_EQ(image->argb.size(), static_cast<size_t>(c.width) * c.height);
            EXPECT_EQ(image->argb[0] >> 24, 0xFFu) << "the samples are opaque";
        } else {
            EXPECT_FALSE(image);
            EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        }
    }
}

TEST(DownloadedPicturesTest, APictureBecomesASpriteTheRendererKnowsAndIsMadeOncePerAddress) {
    World world;
    auto& render = world.AddSystem<RenderSystem>();
    LogCapture log;
    auto& pictures = DownloadedPictures::Current();
    const Sprite* icon = pictures.Make("icon", "https://img.example.org/i.png", Png());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pixelSize(), Vec2(256, 256));
    // The renderer finds the texture by the sprite's file name; a name it didn't know would give
    // the placeholder.
    const TextureId texture = render.backend().Texture(icon->file);
    EXPECT_NE(texture, render.backend().PlaceholderTexture());
    EXPECT_EQ(render.backend().TextureSize(texture), Vec2(256, 256));
    // The same pointer comes back, so a repeated address makes no second sprite.
    EXPECT_EQ(pictures.Make("icon", "https://img.example.org/i.png", Png()), icon);

    EXPECT_EQ(pictures.Make("banner", "https://img.example.org/b.png?token=abc", "<html>"), nullptr);
    EXPECT_EQ(log.Count("the banner picture from https://img.example.org/b.png is not shown"), 1);
    EXPECT_FALSE(log.Contains("token=abc")) << "the query stays out of the log";
    EXPECT_FALSE(log.Contains("can't be read"));
}

// A player that gets ready at once.
class ReadyPlayer : public IVideoPlayer {
public:
    void Prepare(const std::string&) override {}
    bool IsPrepared() const override { return true; }
    // False matters here: an overlay without a usable player takes its no-video step and never
    // gets to the banner.
    bool Unavailable() const override { return false; }
    void Play() override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }
    void SetVolume(float) override {}
};

TEST(CrossPromoPictures, TheIconAndBannerGoIntoTheirSlotsAndABadOneLeavesTheSlotsArt) {
    const std::string iconUrl = "https://img.example.org/icon.png";
    const std::string bannerUrl = "https://img.example.org/banner.jpg";
    struct Case {
        const char* name;
        // A failed request and a bad picture differ in the log: only bytes that arrived and were
        // refused count as warnings, so the huge icon with no banner gives 1. The last case puts
        // JPEG bytes behind a .png address, and the bytes decide.
        std::optional<std::string> icon, banner;  // nothing: the request fails
        bool iconShown, bannerShown;
        int warnings;
    };
    const Case cases[] = {
        {"both pictures", Png(), Jpeg(), true, true, 0},
        {"an error page and a cut-off picture", "<html>gone</html>", Jpeg().substr(0, 300), false, false, 2},
        {"a huge icon, no banner answer", PngDeclaring(40000, 40000), std::nullopt, false, false, 1},
        {"the banner's picture as the icon, no banner", Jpeg(), std::nullopt, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.AddSystem<RenderSystem>();
        NetFixture net;
        RegisterCrossPromoTemplates(world);
        Quillop::Analytics::AnalyticsManager::SetBackend(nullptr);
        Video_ShowOnCanvas::SetPlayerFactory([] { return std::make_unique<ReadyPlayer>(); });
        auto& controller = Video_Controller::instance();
        // The lists are filled by hand, so no config is loaded. The weight's id 0 has to match the
        // video's id.
        controller.VideosInfoList = {{0, 1, "https://play.example.com/app", "https://v.example.org/0.mp4",
                                      bannerUrl, iconUrl, "Zun 3", "Race on!"}};
        controller.VideosPercentList = {{0, 1}};
        if (c.icon) net.transport->AnswerBody(iconUrl, *c.icon);
        if (c.banner) net.transport->AnswerBody(bannerUrl, *c.banner);

        LogCapture log;
        Video_ShowOnCanvas& v = Video_ShowOnCanvas::instance();
        // The slots' own art is noted before Show, as the pictures replace it later.
        const Sprite* iconArt = v.BanerIco->sprite();
        const Sprite* buttonArt = v.VideoDownloadIco->sprite();
        const Sprite* bannerArt = v.BanerImg->sprite();
        ASSERT_NE(iconArt, nullptr);
        ASSERT_NE(bannerArt, nullptr);
        v.Show(true, nullptr, nullptr);
        // The one-second video should end long before the limit of 600 frames, ten seconds; the
        // limit keeps a stuck overlay from hanging the test.
        for (int frame = 0; frame < 10 * 60 && !v.bannerShown(); ++frame) world.Step(1.0 / 60);
        ASSERT_TRUE(v.bannerShown());

        const Sprite* icon = v.BanerIco->sprite();
        if (c.iconShown) {
            ASSERT_NE(icon, iconArt);
            EXPECT_EQ(v.VideoDownloadIco->sprite(), icon) << "the same icon in both slots";
            EXPECT_EQ(icon->collection, "downloaded");
            EXPECT_TRUE(v.BanerIco->preserveAspect);
        } else {
            EXPECT_EQ(icon, iconArt);
            EXPECT_EQ(v.VideoDownloadIco->sprite(), buttonArt);
        }
        const Sprite* banner = v.BanerImg->sprite();
        if (c.bannerShown) {
            ASSERT_NE(banner, bannerArt);
            EXPECT_EQ(banner->pixelSize(), Vec2(1024, 400));
        } else {
            EXPECT_EQ(banner, bannerArt);
        }
        EXPECT_EQ(log.Count("is not shown ("), c.warnings);
        // True in the failing cases as well, so a bad picture doesn't leave the step open.
        EXPECT_TRUE(v._loadIcons);
        v.Close();
        // Closing takes effect over a frame, so one runs before the statics are reset and the next
        // case builds its own world.
        world.Step(1.0 / 60);
        Game::ResetStatics();
    }
}

}  // namespace
