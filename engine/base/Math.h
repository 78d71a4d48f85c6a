/*
 * Supplies the arithmetic for positions, colours and rectangles as plain values: operators return
 * new values, and the compound assignments are written through them, so each formula stands in one
 * place. Vectors and colours compare with a tolerance, rectangles exactly. The interpolation
 * helpers do not limit t; callers that need a bounded result can pass it through Clamp01 first.
 */
#pragma once
/// Small value types: Vector2, Vector3, Color, Rect. Equality of vectors is
/// approximate: two vectors are equal when the square of their distance is below 1e-10.
#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
// Multiply degrees by this to get radians: 90 becomes about 1.5708.
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // The divisor is not checked, so callers must rule out zero, as Normalized does with its length
  // test.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float s) { return *this = *this * s; }
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Scales to length 1: (3, 4) has magnitude 5 and gives (0.6, 0.8). Vectors no longer than 1e-5
  // have no reliable direction and give zero, which also avoids dividing by zero.
  Vector2 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
  }
  // Comparing squares avoids a root; the limit corresponds to a distance of 1e-5. This equality is
  // not transitive: x values 0, 0.000008 and 0.000016 match their neighbours, but the first and
  // last differ. It therefore does not suit hashing or sorted keys.
  bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};

inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
inline float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
inline constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
// With t outside 0 to 1 this runs past the ends: from (0, 0) to (10, 0), t 1.5 gives (15, 0).
inline constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit on purpose of use: a Vector2 can be passed where a Vector3 is expected, with z 0. The
  // way back drops z, so it has to be asked for with XY.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }

  constexpr Vector2 XY() const { return {x, y}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector3 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
  }
  // Includes z, so two points at the same x and y but different depths are unequal.
  bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
// Multiplies component by component: (2, 3, 4) and (1, 0, 2) give (2, 0, 8).
inline constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
inline constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

struct Color {
  // A default colour is opaque white, the neutral value for the product below, not transparent
  // black.
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  /// From 0xRRGGBB (opaque) or with an explicit alpha byte.
  static constexpr Color FromHex(unsigned rgb, unsigned alpha = 255) {
    // 0xFF8000 gives red 1, green 128 / 255 or about 0.502, and blue 0. Bits above the lowest 24
    // are masked off, but alpha is not masked, so it must stay within 0 to 255.
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
            alpha / 255.0f};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Tints one colour by another, alpha included; channels are not clamped.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // The tolerance is far below one byte step (1 / 255, about 0.0039), so colours made from
  // different bytes stay different.
  bool operator==(const Color& o) const {
    return std::fabs(r - o.r) < 1e-4f && std::fabs(g - o.g) < 1e-4f &&
           std::fabs(b - o.b) < 1e-4f && std::fabs(a - o.a) < 1e-4f;
  }
};

// Alpha is blended like the other channels, and colour is not weighted by it.
inline constexpr Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

/// Axis-aligned rectangle: x, y is the minimum corner.
struct Rect {
  // The tests below expect width and height not to be negative; a rectangle with a negative size
  // contains no point.
  float x = 0, y = 0, width = 0, height = 0;

  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vector2 Size() const { return {width, height}; }
  // All four edges count as inside, so a point on the border shared by two adjacent rectangles is
  // in both.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  // Strict comparisons, unlike Contains: spans 0 to 10 and 10 to 20 touch but do not overlap. A
  // zero-size rectangle strictly inside another does overlap it.
  constexpr bool Overlaps(const Rect& o) const {
    return x < o.XMax() && o.x < XMax() && y < o.YMax() && o.y < YMax();
  }
  bool operator==(const Rect&) const = default;
};

// NaN fails both comparisons and is returned unchanged.
inline constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline constexpr float LerpFloat(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace engine
