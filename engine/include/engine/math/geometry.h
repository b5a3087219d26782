// Points, sizes, rectangles and 2D affine transforms in design space (origin bottom-left, y up).
#pragma once

#include <cmath>

namespace engine {

// Plain value arithmetic for placing things in 2D. A rectangle stores one corner and a size, and
// its edges and both hit tests are derived from them on each call. A transform holds a 2x2 linear
// part plus a translation; products chain node spaces and the inverse maps a point back. Equality
// compares floats exactly, with no tolerance.
struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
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
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::hypot(x, y); }
  float distance(Vec2 o) const { return (*this - o).length(); }
};
using Point = Vec2;

struct Size {
  float width = 0, height = 0;
  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;
  Size size;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  float getMinX() const { return origin.x; }
  float getMaxX() const { return origin.x + size.width; }
  float getMidX() const { return origin.x + size.width / 2; }
  float getMinY() const { return origin.y; }
  float getMaxY() const { return origin.y + size.height; }
  float getMidY() const { return origin.y + size.height / 2; }
  // Both include the border: a point on the edge is inside, rectangles that touch intersect.
  bool containsPoint(Vec2 p) const {
    // A negative width or height puts the maximum below the minimum, so no point passes; sizes are
    // not normalised.
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  bool intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
  }
  constexpr bool operator==(const Rect&) const = default;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static constexpr AffineTransform identity() { return {}; }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // (this * o): apply o first, then this.
  AffineTransform operator*(const AffineTransform& o) const {
    // The translation of o goes through this one's linear part before tx and ty are added, so
    // order matters: moving by 10 after doubling takes x = 3 to 16, the reverse order to 26.
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  AffineTransform inverse() const {
    float det = a * d - b * c;
    // A collapsed transform (a zero scale, say) has no inverse; the all-zero result sends every
    // point to the origin instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // Undoes the translation in the inverted axes: doubling with tx = 10 gives ia = 0.5 and a new
    // tx of -5, so 16 returns to 3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  Rect applyToRect(const Rect& r) const;
};

inline constexpr float kPi = 3.14159265358979323846f;
inline float degToRad(float d) {
  return d * kPi / 180.0f;
}

}  // namespace engine
