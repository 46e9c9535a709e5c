/*
 * Packs images into square pages and describes where each one landed. CreateAtlas places images
 * one by one in a tree of free rectangles; when one no longer fits, the page is finished and a
 * fresh one started. Finishing copies the pixels, records the texture rectangles and releases the
 * pointers to the caller's images, which therefore need to live only until CreateAtlas returns.
 * SaveAtlas is separate and needs the folder and writer given to SetOutput beforehand.
 */
#include "core/utilities/atlas_creator.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/core/log.h"

namespace {
std::filesystem::path& OutputFolder() {
    static std::filesystem::path folder;
    return folder;
}
AtlasCreator::PngWriter& Writer() {
    static AtlasCreator::PngWriter writer;
    return writer;
}

AtlasCreator::Atlas NewAtlas(const std::string& name, int index) {
    AtlasCreator::Atlas atlas;
    // A page is at least 1 x 1, whatever AtlasSize holds.
    const int size = std::max(1, AtlasCreator::AtlasSize);
    atlas.texture = RgbaImage(name + "_" + std::to_string(index), size, size);
    atlas.root = std::make_unique<AtlasCreator::AtlasNode>();
    atlas.root->rc = {0, 0, size, size};
    return atlas;
}

// Draws the placed images into the page and records their rectangles in placing order.
void Finish(AtlasCreator::Atlas& atlas) {
    if (!atlas.root || !atlas.texture) return;
    RgbaImage& texture = *atlas.texture;
    atlas.root->Build(texture);
    std::vector<const AtlasCreator::AtlasNode*> nodes;
    atlas.root->GetBounds(nodes);
    // The tree walk yields nodes by position in the tree, so they are sorted back into the order
    // in which the images were placed.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](auto* a, auto* b) { return a->sortIndex < b->sortIndex; });
    atlas.uvRects.clear();
    const float w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
    for (const auto* node : nodes) {
        AtlasCreator::AtlasDescriptor d;
        d.name = node->name;
        d.width = node->rc.width;
        d.height = node->rc.height;
        // The rectangle runs from the centre of the first pixel to the centre of the last, so
        // smooth filtering does not mix in neighbours. On a page 1024 wide, an image at x 10 with
        // width 32 gets 10.5 / 1024 and a width of 31 / 1024.
        d.uvRect = {(static_cast<float>(node->rc.x) + 0.5f) / w, (static_cast<float>(node->rc.y) + 0.5f) / h,
                    (static_cast<float>(node->rc.width) - 1.0f) / w,
                    (static_cast<float>(node->rc.height) - 1.0f) / h};
        atlas.uvRects.push_back(std::move(d));
    }
    // Names and rectangles stay in the tree, so a finished page can still be continued through
    // startWith.
    atlas.root->Clear();
}
}  // namespace

// Returns the node that took the image, or nullptr when this part of the tree has no room. A split
// node holds no image itself and passes the request on, first child first. A free leaf either
// matches the image exactly and keeps it, or is cut until one does.
AtlasCreator::AtlasNode* AtlasCreator::AtlasNode::Insert(const RgbaImage* image, int index) {
    if (!image) return nullptr;
    if (!IsLeaf()) {
        if (AtlasNode* placed = child[0]->Insert(image, index)) return placed;
        return child[1]->Insert(image, index);
    }
    if (hasImage || !ImageFits(*image, rc)) return nullptr;
    if (PerfectFit(*image, rc)) {
        hasImage = true;
        imageRef = image;
        name = image->name;
        sortIndex = index;
        return this;
    }
    child[0] = std::make_unique<AtlasNode>();
    child[1] = std::make_unique<AtlasNode>();
    const int pad = std::max(0, TEXTURE_PADDING);
    const int leftoverWidth = rc.width - image->width;
    const int leftoverHeight = rc.height - image->height;
    // The cut follows the larger leftover. For a 100 x 100 leaf at 0,0, a 30 x 60 image and
    // padding 2, the leftovers are 70 and 40, so the first child is 30 x 100 and the second starts
    // at x 32 with width 68. The first child is then cut again, into 30 x 60 for the image and 30
    // x 38 starting at y 62.
    if (leftoverHeight < leftoverWidth) {
        // split vertically: the image's column on the left, the rest to its right
        child[0]->rc = {rc.x, rc.y, image->width, rc.height};
        child[1]->rc = {rc.x + image->width + pad, rc.y, std::max(0, rc.width - image->width - pad),
                        rc.height};
    } else {
        // split horizontally: the image's row at the bottom, the rest above it
        child[0]->rc = {rc.x, rc.y, rc.width, image->height};
        child[1]->rc = {rc.x, rc.y + image->height + pad, rc.width,
                        std::max(0, rc.height - image->height - pad)};
    }
    // The first child has the image's exact width or height, so at most one more cut leads to a
    // perfect fit.
    return child[0]->Insert(image, index);
}

bool AtlasCreator::AtlasNode::Contains(const std::string& imageName) const {
    if (hasImage && name == imageName) return true;
    for (const auto& c : child)
        if (c && c->Contains(imageName)) return true;
    return false;
}

void AtlasCreator::AtlasNode::Build(RgbaImage& target) const {
    // Nodes cleared by an earlier finish have no image pointer and are skipped; their pixels are
    // already in the page.
    if (hasImage && imageRef && imageRef->IsValid() && target.IsValid()) {
        const RgbaImage& image = *imageRef;
        const int pad = std::max(0, TEXTURE_PADDING);
        const int extra =
            (BLEED && pad > 0) ? pad : 0;  // bleed repeats the last column and row into the padding
        for (int y = 0; y < image.height + extra; ++y) {
            for (int x = 0; x < image.width + extra; ++x) {
                const int tx = rc.x + x, ty = rc.y + y;
                // Bleed can reach past the page's edge for images placed against it.
                if (!target.Inside(tx, ty)) continue;
                // Clamping the source position repeats the edge: for an image 4 wide with padding
                // 2, columns 4 and 5 both read column 3.
                target.At(tx, ty) = image.At(std::min(x, image.width - 1), std::min(y, image.height - 1));
            }
        }
    }
    for (const auto& c : child)
        if (c) c->Build(target);
}

// The collected pointers belong to the tree and are valid only as long as it exists.
void AtlasCreator::AtlasNode::GetBounds(std::vector<const AtlasNode*>& nodes) const {
    if (hasImage) nodes.push_back(this);
    for (const auto& c : child)
        if (c) c->GetBounds(nodes);
}

void AtlasCreator::AtlasNode::GetNames(std::vector<std::string>& names) const {
    if (hasImage) names.push_back(name);
    for (const auto& c : child)
        if (c) c->GetNames(names);
}

void AtlasCreator::AtlasNode::Clear() {
    imageRef = nullptr;
    for (const auto& c : child)
        if (c) c->Clear();
}

// Fills pages in the order of the images and never goes back to a closed page. At least one page
// is returned, even when no image was usable. A startWith page is continued only if it has both a
// tree and a texture; otherwise a new page is begun.
std::vector<AtlasCreator::Atlas> AtlasCreator::CreateAtlas(const std::string& name,
                                                           const std::vector<RgbaImage>& images,
                                                           std::optional<Atlas> startWith) {
    std::vector<Atlas> atlases;
    Atlas current;
    int index = 0;
    if (startWith && startWith->root && startWith->texture) {
        current = std::move(*startWith);
        // The root's sortIndex holds the number the next image will get, so numbering goes on
        // where the earlier call stopped.
        index = current.root->sortIndex;
    } else {
        current = NewAtlas(name, 0);
    }
    bool currentIsEmpty = index == 0 && current.root->IsLeaf() && !current.root->hasImage;

    for (const RgbaImage& image : images) {
        if (!image.IsValid() || image.width <= 0 || image.height <= 0) {
            engine::Log::Warning("Atlas " + name + ": the image '" + image.name +
                                 "' has no usable pixels; it is left out");
            continue;
        }
        // Images are told apart by name: a second one with a name already on this page is skipped,
        // whatever its pixels.
        if (current.root->Contains(image.name)) continue;
        const int pageSize = std::max(1, AtlasSize);
        // Sorted out before inserting, since an image too large for an empty page would otherwise
        // close the current page for nothing.
        if (image.width > pageSize || image.height > pageSize ||
            (currentIsEmpty && !AtlasNode::ImageFits(image, current.root->rc))) {
            engine::Log::Warning("Atlas " + name + ": the image '" + image.name + "' (" +
                                 std::to_string(image.width) + " x " + std::to_string(image.height) +
                                 ") is larger than a page of " + std::to_string(pageSize) + " x " +
                                 std::to_string(pageSize) + "; it is left out");
            continue;
        }
        if (current.root->Insert(&image, index)) {
            current.root->sortIndex = ++index;
            currentIsEmpty = false;
            continue;
        }
        // The page is full: close it and go on with a fresh one.
        Finish(current);
        atlases.push_back(std::move(current));
        // Numbered by the pages already closed, so the second page's texture name ends in "_1".
        current = NewAtlas(name, static_cast<int>(atlases.size()));
        index = 0;
        currentIsEmpty = true;
        if (!AtlasNode::ImageFits(image, current.root->rc)) {
            engine::Log::Warning("Atlas " + name + ": the image '" + image.name +
                                 "' is larger than a page; it is left out");
            continue;
        }
        current.root->Insert(&image, index);
        current.root->sortIndex = ++index;
        currentIsEmpty = false;
    }
    Finish(current);
    atlases.push_back(std::move(current));
    return atlases;
}

// Cuts a disc out of the source, shifting its bounding square to the result's origin. With cx 50
// and r 20, source columns 30 to 69 land in columns 0 to 39. Pixels outside the circle or outside
// the source become a default Rgba32.
RgbaImage AtlasCreator::CalculateTexture(int h, int w, float r, float cx, float cy, const RgbaImage& source) {
    RgbaImage result("circle", h, w);
    const int startX = static_cast<int>(cx - r);
    const int startY = static_cast<int>(cy - r);
    const bool sourceOk = source.IsValid();
    for (int x = startX; static_cast<float>(x) < cx + r; ++x) {
        for (int y = startY; static_cast<float>(y) < cy + r; ++y) {
            const int tx = x - startX, ty = y - startY;
            if (!result.Inside(tx, ty)) continue;
            const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
            const bool inCircle = dx * dx + dy * dy <= r * r;
            result.At(tx, ty) = (inCircle && sourceOk && source.Inside(x, y)) ? source.At(x, y) : Rgba32{};
        }
    }
    return result;
}

// Both values are kept for the whole process and replaced together by the next call; an empty
// writer makes SaveAtlas refuse.
void AtlasCreator::SetOutput(std::filesystem::path dataFolder, PngWriter writer) {
    OutputFolder() = std::move(dataFolder);
    Writer() = std::move(writer);
}

bool AtlasCreator::SaveAtlas(const Atlas* atlas, const std::string& name) {
    if (!atlas || !atlas->texture) return false;
    if (!Writer()) {
        engine::Log::Warning("Atlas " + name + " can't be saved: no image writer is installed");
        return false;
    }
    const std::filesystem::path folder = OutputFolder() / "Debug";
    std::error_code ec;
    // The error_code form reports failure without throwing, and a folder that already exists is no
    // error.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        engine::Log::Warning("Atlas " + name + " can't be saved: " + ec.message());
        return false;
    }
    return Writer()(folder / (name + ".png"), *atlas->texture);
}
