#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The wrap must give fmod's very bits: the aims' turns it feeds are replayed exactly.
TEST(WrapDegrees, GivesTheBitsOfFmodEverywhere) {
    auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    const float inf = std::numeric_limits<float>::infinity();
    for (float x : {0.0f,    -0.0f,      1e-30f,      -1e-30f, 179.9f,     -180.0f, 359.99997f, 360.0f,
                    -360.0f, 360.00003f, -360.00003f, 540.0f,  719.99994f, 720.0f,  -720.0f,    -719.99994f,
                    1000.5f, -1000.5f,   1e9f,        -3e7f,   inf,        -inf})
        EXPECT_EQ(bits(engine::math::WrapDegrees(x)), bits(std::fmod(x, 360.0f))) << x;
    EXPECT_TRUE(std::isnan(engine::math::WrapDegrees(std::numeric_limits<float>::quiet_NaN())));
    // Every float on a sweep through the fast range and past its edges.
    for (float x = -800.0f; x < 800.0f; x = std::nextafter(x + 0.0137f, inf))
        ASSERT_EQ(bits(engine::math::WrapDegrees(x)), bits(std::fmod(x, 360.0f))) << x;
    for (float edge : {360.0f, -360.0f, 720.0f, -720.0f}) {
        float x = edge;
        for (int i = 0; i < 64; ++i) x = std::nextafter(x, 0.0f);
        for (int i = 0; i < 128; ++i, x = std::nextafter(x, edge * 2))
            ASSERT_EQ(bits(engine::math::WrapDegrees(x)), bits(std::fmod(x, 360.0f))) << x;
    }
}

}  // namespace
