#pragma once
// Packs images into atlas pages of AtlasSize x AtlasSize pixels with a binary space-partition
// tree and records where each image landed, in atlas units.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/utilities/rgba_image.h"
#include "engine/core/math.h"

class AtlasCreator {
public:
    struct PixelRect {
        int x = 0, y = 0, width = 0, height = 0;  // x, y: lower-left corner
        bool operator==(const PixelRect&) const = default;
    };

    // One node of the packing tree: a leaf holds at most one image; an inner node has two children.
    class AtlasNode {
    public:
        static inline int TEXTURE_PADDING = 0;
        static inline bool BLEED = false;

        std::array<std::unique_ptr<AtlasNode>, 2> child;  // both empty on a leaf
        PixelRect rc;
        const RgbaImage* imageRef = nullptr;  // only while the atlas is being made
        bool hasImage = false;
        int sortIndex = 0;  // placing order; on the root, the next index to use
        std::string name = "Unknown";

        bool IsLeaf() const { return !child[0]; }
        // Places the image somewhere in this subtree; the node that took it, or nullptr when it doesn't fit.
        AtlasNode* Insert(const RgbaImage* image, int index);
        bool Contains(const std::string& imageName) const;
        // Copies every placed image into the target at its rectangle.
        void Build(RgbaImage& target) const;
        void GetBounds(std::vector<const AtlasNode*>& nodes) const;
        void GetNames(std::vector<std::string>& names) const;
        void Clear();  // drops the image references

        static bool ImageFits(const RgbaImage& image, const PixelRect& rect) {
            return rect.width >= image.width && rect.height >= image.height;
        }
        static bool PerfectFit(const RgbaImage& image, const PixelRect& rect) {
            return rect.width == image.width && rect.height == image.height;
        }
    };

    struct AtlasDescriptor {
        std::string name;
        engine::Rect uvRect;  // in atlas units, 0..1, shrunk by half a pixel on each side
        int width = 0;
        int height = 0;
    };

    struct Atlas {
        std::optional<RgbaImage> texture;
        std::unique_ptr<AtlasNode> root;
        std::vector<AtlasDescriptor> uvRects;
    };

    static inline int AtlasSize = 1024;

    // Packs the images in order, skipping a name already packed, starting in `startWith` when
    // given and opening a new page whenever one is full. An image that can't fit even on an
    // empty page, or whose pixels don't match its size, is left out with a log line.
    static std::vector<Atlas> CreateAtlas(const std::string& name, const std::vector<RgbaImage>& images,
                                          std::optional<Atlas> startWith = std::nullopt);

    // A circular cut-out of `source`: a new image h wide and w high holding the pixels within r
    // of (cx, cy), moved so that the square around the circle starts at (0, 0); the rest is
    // transparent. Pixels outside the source read as transparent; nothing lands outside the image.
    static RgbaImage CalculateTexture(int h, int w, float r, float cx, float cy, const RgbaImage& source);

    // Writes the atlas image as "<data folder>/Debug/<name>.png" through the installed PNG writer.
    // Nothing for an atlas without an image; false when it can't be written.
    using PngWriter = std::function<bool(const std::filesystem::path&, const RgbaImage&)>;
    static void SetOutput(std::filesystem::path dataFolder, PngWriter writer);
    static bool SaveAtlas(const Atlas* atlas, const std::string& name);

    static void setCircleAtlases() {}
};
