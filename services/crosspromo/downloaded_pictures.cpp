/*
 * Turns downloaded image bytes into sprites and keeps one per address. Make looks the address up,
 * decodes within the size limits, appends a sprite, registers its pixels as a texture and only
 * then records the address. Refused bytes are not recorded, so a later call with the same address
 * decodes again.
 */
#include "services/crosspromo/downloaded_pictures.h"

#include "engine/core/log.h"
#include "engine/render/image_bytes.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// The address without its query or fragment, for the log.
std::string ForLog(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

}  // namespace

DownloadedPictures& DownloadedPictures::Current() { return World::Current().Service<DownloadedPictures>(); }

const Sprite* DownloadedPictures::Make(const std::string& what, const std::string& url,
                                       const std::string& bytes) {
    // A known address wins over the arguments: new bytes or another what are ignored.
    if (auto it = byUrl_.find(url); it != byUrl_.end()) return it->second;
    std::string why;
    auto image = DecodeImageBytes(bytes, kMaxBytes, kMaxSide, &why);
    if (!image) {
        Log::Warning("Cross-promotion: the " + what + " picture from " + ForLog(url) + " is not shown (" +
                     why + "); the overlay keeps its own");
        return nullptr;
    }
    // A deque keeps its elements in place when it grows at the end, so pointers handed out earlier
    // stay valid.
    Sprite& sprite = sprites_.emplace_back();
    sprite.name = "downloaded/" + what + "_" + std::to_string(sprites_.size());
    sprite.collection = "downloaded";
    // The size already includes this sprite: the first icon gets id 0, but the name
    // "downloaded/icon_1".
    sprite.id = static_cast<int>(sprites_.size()) - 1;
    // Not a file: the texture is registered under this name.
    sprite.file = "downloaded:" + std::to_string(sprites_.size()) + ":" + what;
    sprite.imageSize = {static_cast<float>(image->width), static_cast<float>(image->height)};
    sprite.rect = {0, 0, sprite.imageSize.x, sprite.imageSize.y};
    if (auto* render = world_.GetSystem<RenderSystem>())
        render->backend().TextureFromPixels(sprite.file, *image);
    byUrl_[url] = &sprite;
    return &sprite;
}
