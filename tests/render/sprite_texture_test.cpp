#include <gtest/gtest.h>

#include <string>

#include "engine/platform/null/null_render_backend.h"
#include "engine/render/draw_recorder.h"
#include "engine/render/sprite.h"

using namespace engine;

namespace {

// Counts the look-ups by name.
class CountingBackend : public NullRenderBackend {
public:
    int lookUps = 0;
    TextureId Texture(const std::string& file) override {
        ++lookUps;
        return NullRenderBackend::Texture(file);
    }
};

DecodedImage Picture(int w, int h) {
    DecodedImage image;
    image.width = w;
    image.height = h;
    image.argb.assign(static_cast<size_t>(w) * h, 0xFF336699u);
    return image;
}

Sprite SpriteNamed(const std::string& file) {
    Sprite s;
    s.name = "test/" + file;
    s.file = file;
    s.rect = {0, 0, 8, 8};
    s.imageSize = {8, 8};
    return s;
}

TEST(SpriteTextureTest, ASpriteKeepsItsTextureUntilItsBackendNamesTexturesAnew) {
    CountingBackend first;
    const Sprite sprite = SpriteNamed("downloaded:1:badge");
    const TextureId before = first.TextureFromPixels(sprite.file, Picture(8, 8));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(first.SpriteTexture(sprite), before);
    EXPECT_EQ(first.lookUps, 1) << "looked up by name once";

    // Through a recorder of the same backend: the same names, so no look-up again.
    DrawRecorder recorder(first);
    EXPECT_EQ(recorder.SpriteTexture(sprite), before);
    EXPECT_EQ(first.lookUps, 1);

    // A new picture under the name: the sprite shows it.
    const TextureId after = first.TextureFromPixels(sprite.file, Picture(16, 16));
    ASSERT_NE(after, before);
    EXPECT_EQ(first.SpriteTexture(sprite), after);
    EXPECT_EQ(recorder.SpriteTexture(sprite), after);

    // Another backend (ids given in another order) gives its own texture.
    CountingBackend second;
    second.TextureFromPixels("downloaded:2:other", Picture(4, 4));
    second.TextureFromPixels("downloaded:3:other", Picture(4, 4));
    const TextureId own = second.TextureFromPixels(sprite.file, Picture(8, 8));
    ASSERT_NE(own, after);
    EXPECT_EQ(second.SpriteTexture(sprite), own);
    EXPECT_EQ(first.SpriteTexture(sprite), after);

    // A placeholder sprite never holds an image's texture.
    Sprite missing = sprite;
    missing.placeholder = true;
    EXPECT_EQ(first.SpriteTexture(missing), first.PlaceholderTexture());
}

}  // namespace
