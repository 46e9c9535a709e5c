// Decoding pictures held in memory through SDL2_image (the declaration is platform-free).
#include <SDL2/SDL_image.h>

#include <climits>
#include <cstring>

#include "engine/render/image_bytes.h"

namespace engine {
namespace {

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(std::string_view b) { return b.size() >= 8 && std::memcmp(b.data(), kPngSignature, 8) == 0; }
bool IsJpeg(std::string_view b) {
    return b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF &&
           static_cast<unsigned char>(b[1]) == 0xD8 && static_cast<unsigned char>(b[2]) == 0xFF;
}

// Reads a big-endian number of up to four bytes: 0x01 0x02 gives 258. The caller must have checked
// that at + bytes stays within b, since the indexing here isn't checked. The cast keeps a byte
// above 0x7F from being sign-extended into the higher bits.
uint32_t Big(std::string_view b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// A JPEG's frame header (any SOF marker) holds its size; markers before it are skipped by length.
std::optional<Vec2> JpegSize(std::string_view b) {
    // Starts past the two-byte start marker, which IsJpeg has matched.
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return std::nullopt;
        const unsigned char marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // the end, or data with no frame
        const uint32_t length = Big(b, at + 2, 2);
        // The length counts its own two bytes, so a smaller one is malformed.
        if (length < 2) return std::nullopt;
        // 0xC4, 0xC8 and 0xCC lie within the range of frame markers but don't start a frame, so
        // they are skipped like other segments.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Height is at at + 5 and width at at + 7, two bytes each, so the last byte read is at
            // + 8. The height comes first in the stream, hence the swapped order below.
            if (at + 9 > b.size()) return std::nullopt;
            return Vec2(static_cast<float>(Big(b, at + 7, 2)), static_cast<float>(Big(b, at + 5, 2)));
        }
        // The two marker bytes aren't part of the length: from 2, a length of 16 leads to 20. As
        // the length is at least 2, each step moves on by 4 or more and the loop ends.
        at += 2 + length;
    }
    return std::nullopt;
}

// A whole JPEG ends with its end marker (a few padding bytes may follow); the decoder would fill a
// cut-off one with grey rather than fail.
bool JpegHasEnd(std::string_view b) {
    // Both marker bytes must lie in the last 16, so at most 14 bytes may follow them.
    const size_t from = b.size() > 16 ? b.size() - 16 : 0;
    return b.find("\xFF\xD9", from) != std::string_view::npos;
}

// Returning nullopt_t lets a caller refuse in one return statement. The reason is dropped when why
// is null.
std::nullopt_t Refuse(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> DeclaredImageSize(std::string_view b) {
    if (IsPng(b)) {
        // The signature takes 8 bytes, the first chunk's length 4 and its type 4; width and height
        // follow at 16 and 20, which makes 24 bytes in all.
        if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
        return Vec2(static_cast<float>(Big(b, 16, 4)), static_cast<float>(Big(b, 20, 4)));
    }
    if (IsJpeg(b)) return JpegSize(b);
    return std::nullopt;
}

// The checks go from cheap to costly: the size declared in the header is held to maxSide before
// the decoder runs, so a small input can't make it allocate a huge picture. Each failure after
// that frees the surface it still holds.
std::optional<DecodedImage> DecodeImageBytes(std::string_view bytes, size_t maxBytes, int maxSide,
                                             std::string* why) {
    if (bytes.empty()) return Refuse(why, "no bytes");
    // INT_MAX is a limit of its own because SDL takes the length of the memory as an int.
    if (bytes.size() > maxBytes || bytes.size() > static_cast<size_t>(INT_MAX))
        return Refuse(why, "larger than " + std::to_string(maxBytes) + " bytes");
    const bool png = IsPng(bytes);
    if (!png && !IsJpeg(bytes)) return Refuse(why, "not a PNG or JPEG picture");
    const auto declared = DeclaredImageSize(bytes);
    if (!declared) return Refuse(why, "its header is damaged");
    if (declared->x < 1 || declared->y < 1 || declared->x > maxSide || declared->y > maxSide)
        return Refuse(why, "it declares " + std::to_string(static_cast<long long>(declared->x)) + "x" +
                               std::to_string(static_cast<long long>(declared->y)) + " pixels, more than " +
                               std::to_string(maxSide) + " a side or none");

    if (!png && !JpegHasEnd(bytes)) return Refuse(why, "it is cut off");

    // The format's own loader, not the library's sniffing: bytes that merely contain "<svg" or
    // another format's mark never reach that format's parser.
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = nullptr;
    if (in) {
        surface = png ? IMG_LoadPNG_RW(in) : IMG_LoadJPG_RW(in);
        // The loaders leave the stream open, so it is closed here whether or not they succeeded.
        SDL_RWclose(in);
    }
    if (!surface) return Refuse(why, std::string("it doesn't decode (") + IMG_GetError() + ")");
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) return Refuse(why, std::string("it doesn't convert (") + SDL_GetError() + ")");
    if (argb->w != static_cast<int>(declared->x) || argb->h != static_cast<int>(declared->y)) {
        SDL_FreeSurface(argb);
        return Refuse(why, "it decodes to another size than its header's");
    }
    DecodedImage image;
    image.width = argb->w;
    image.height = argb->h;
    image.argb.resize(static_cast<size_t>(argb->w) * argb->h);
    // Copied row by row because a surface's pitch may be wider than its w * 4 bytes, while the
    // result's rows follow each other without gaps.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(&image.argb[static_cast<size_t>(y) * argb->w],
                    static_cast<const Uint8*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                    static_cast<size_t>(argb->w) * 4);
    SDL_FreeSurface(argb);
    return image;
}

}  // namespace engine
