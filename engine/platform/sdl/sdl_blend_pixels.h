#pragma once
// A software renderer blends a translucent picture one pixel at a time. These blend a row of
// pixels with the same sums, eight or four at once.
#include <cstdint>

namespace engine {

// `count` ARGB pixels of `from` blended over `to` as the renderer's blitter blends a picture's own
// alpha (with no colour or alpha modulation): eight at once where the processor can, else four.
void BlendRow(const uint32_t* from, uint32_t* to, int count);
// The same, four at once whatever the processor (for comparisons).
void BlendRowFourAtOnce(const uint32_t* from, uint32_t* to, int count);
// `count` ARGB pixels of `from` blended over `to` as the renderer blends a picture whose colours and
// alpha it modulates by `mod` (ARGB, the alpha mod in the top byte): a tinted or faded one.
// `toHasAlpha`: the screen keeps an alpha of its own (else the top byte of each pixel is cleared).
// Eight at once where the processor can, else four.
void BlendRowModulated(const uint32_t* from, uint32_t* to, int count, uint32_t mod, bool toHasAlpha);
// The same, four at once whatever the processor (for comparisons).
void BlendRowModulatedFourAtOnce(const uint32_t* from, uint32_t* to, int count, uint32_t mod,
                                 bool toHasAlpha);

// `count` ARGB pixels of `from` copied over `to` with only the bits of `keep` (0x00FFFFFF for a
// screen without alpha, whose unused byte the renderer leaves 0).
void CopyRow(const uint32_t* from, uint32_t* to, int count, uint32_t keep);

}  // namespace engine
