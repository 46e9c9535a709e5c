// Downloaded pictures (PNG or JPEG bytes): any bytes decode or are refused, never past the caps:
// a decoded picture is at most the side cap each way and holds exactly its pixels.
#include <string_view>

#include "engine/render/image_bytes.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    constexpr int kMaxSide = 512;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)engine::DeclaredImageSize(bytes);
    std::string why;
    auto image = engine::DecodeImageBytes(bytes, 1 << 20, kMaxSide, &why);
    if (!image) return 0;
    fuzz::Check(
        image->width > 0 && image->height > 0 && image->width <= kMaxSide && image->height <= kMaxSide,
        "a decoded picture is within the side cap");
    fuzz::Check(image->argb.size() == static_cast<size_t>(image->width) * static_cast<size_t>(image->height),
                "a decoded picture holds its pixels");
    return 0;
}
