// Sprite collection indexes: any index file is read or refused; sprites it names resolve or give
// the placeholder.
#include "engine/render/sprite_library.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    fuzz::PutResource("sprites/fz/collection.json", data, size);
    engine::SpriteLibrary::Clear();
    for (const engine::Sprite* sprite : engine::SpriteLibrary::Collection("fz")) (void)sprite;
    (void)engine::SpriteLibrary::Get("fz/a");
    (void)engine::SpriteLibrary::FindFrameClip("fz", "a");
    return 0;
}
