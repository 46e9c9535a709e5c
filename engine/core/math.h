/*
 * Small value types for vectors, colours and rectangles, with scalar helpers for clamping,
 * interpolation, conversion to int and angle wrapping. They own nothing and keep no shared state,
 * so each result depends on the arguments alone. The edge cases are settled here so that callers
 * needn't test for them: a tiny vector normalises to zero, an empty range interpolates to 0, and a
 * number too large for an int is clamped.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares the floats exactly, so results that differ by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrLength() const { return x * x + y * y; }
    Vec2 Normalized() const {
        float l = Length();
        // A length of 1e-6 or less gives the zero vector, which avoids dividing by zero or blowing
        // up noise.
        return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // t isn't clamped: 0 gives a, and 1.5 goes half the distance past b.
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected, with z = 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // "#rrggbb" or "#rrggbbaa"; white when malformed.
    static Color FromHex(const char* hex);  // white when the text isn't a colour
    // "#rrggbb" or "#rrggbbaa" (the '#' optional); nothing when the text isn't one.
    static std::optional<Color> TryFromHex(const char* hex);
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // Multiplies channel by channel, alpha included, so white leaves the other colour as it was.
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: lower-left corner
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, so a point on the border of two adjoining rectangles is in
    // both.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    // Touching is enough: spans 0 to 2 and 2 to 5 overlap at 2.
    constexpr bool Overlaps(const Rect& o) const {
        return x <= o.xMax() && o.x <= xMax() && y <= o.yMax() && o.y <= yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

namespace math {
// If lo is above hi, the outer min wins and the result is hi.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends would divide by zero, so they give 0. The result isn't clamped: from 10 to 20, the
// value 25 gives 1.5.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : (v - a) / (b - a); }
inline float MoveTowards(float current, float target, float maxDelta) {
    // Within reach, the target itself is returned, so repeated steps end on it exactly instead of
    // swinging around it: from 9 towards 10 by 3 gives 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Float to int the safe way: clamped to the int range, NaN gives 0.
inline int ToIntClamped(double v) {
    // Must come before the casts: NaN fails both comparisons below, and converting it to int is
    // undefined.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}
// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
inline int RoundToInt(double v) { return ToIntClamped(std::nearbyint(v)); }
// std::fmod(degrees, 360) without the library call: within two turns either way it is degrees
// itself or one turn less in size, which is exact there (signed zeros included); anything else
// still goes to fmod.
inline float WrapDegrees(float degrees) {
    // The sign is kept, so the result lies between -360 and 360, not from 0 up: -90 stays -90.
    if (degrees > -360.0f && degrees < 360.0f) return degrees;
    if (degrees >= 360.0f && degrees < 720.0f) return degrees - 360.0f;
    // Negated twice so that -360 gives -0, as fmod does; adding 360 would give +0. -450 gives
    // -(450 - 360) = -90.
    if (degrees <= -360.0f && degrees > -720.0f) return -(-degrees - 360.0f);
    return std::fmod(degrees, 360.0f);
}
}  // namespace math

}  // namespace engine
