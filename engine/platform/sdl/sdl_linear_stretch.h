#pragma once
// A smooth stretch of ARGB pixels that samples as SDL's software renderer does (SDL_SoftStretchLinear
// with SSE2: the same source pixels and weights for every pixel of the result, the same rounding),
// but can make only a window of the result: a picture stretched far past the screen costs what its
// part on the screen costs, and that part has exactly the pixels the whole stretch would have.
#include <cstdint>
#include <vector>

namespace engine {

struct StretchWindow {
    int x = 0, y = 0, w = 0, h = 0;  // in the pixels of the whole stretched picture
};

class LinearStretch {
public:
    // The pixels of `window` of `from` (srcW x srcH pixels, `srcPitch` bytes a row) stretched to
    // dstW x dstH, written to `to` (`toPitch` bytes a row). False, with nothing written, when the
    // renderer wouldn't stretch it this way: a side under 2 pixels or over 65535, or a window that
    // isn't inside the result.
    bool Stretch(const uint32_t* from, int srcPitch, int srcW, int srcH, int dstW, int dstH,
                 const StretchWindow& window, uint32_t* to, int toPitch);

    // The two source pixels a row or column `i` of dstCount stretched from srcCount (at least 2)
    // reads, `index` and the one after it, and the second's weight out of 128.
    struct Sample {
        int index = 0;
        int weight = 0;
    };
    static Sample SampleAt(int i, int srcCount, int dstCount);
    // The first of dstCount stretched pixels whose first source pixel is `s` or past it (dstCount
    // when none is): the pixels taking their first source pixel in [a, b) are [FirstTaking(a),
    // FirstTaking(b)).
    static int FirstTaking(int s, int srcCount, int dstCount);
    // Eight pixels a step where the processor can (on by default): off takes four whatever the
    // processor, for comparisons.
    void WideSteps(bool on) { wide_ = on; }

private:
    bool wide_ = true;
    std::vector<Sample> columns_;
    std::vector<uint16_t> blended_;  // a span of two source rows blended: 4 channels a pixel
};

}  // namespace engine
