// The host's points, colours and transforms.
//
// Points are row vectors multiplied from the left: applying A and then B is A * B.
#pragma once

#include <array>
#include <cstddef>

namespace host {

struct Point3 {
  float x = 0, y = 0, z = 0;

  Point3 operator+(const Point3& p) const { return {x + p.x, y + p.y, z + p.z}; }
  Point3 operator-(const Point3& p) const { return {x - p.x, y - p.y, z - p.z}; }
  Point3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Point3 operator/(float s) const { return {x / s, y / s, z / s}; }
  bool operator==(const Point3&) const = default;
};

inline float DotProd(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline Point3 CrossProd(const Point3& a, const Point3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

struct Color {
  float r = 0, g = 0, b = 0;
};

// An affine transform: rows 0 to 2 are the axes and row 3 is the translation.
class Matrix3 {
 public:
  Matrix3() = default;  // The identity.
  Matrix3(const Point3& x, const Point3& y, const Point3& z, const Point3& translation)
      : rows_{x, y, z, translation} {}

  const Point3& operator[](std::size_t row) const { return rows_[row]; }

  void IdentityMatrix() { *this = {}; }

  // Scales what the axes give, and leaves the translation alone.
  void Scale(const Point3& factors) {
    for (std::size_t i = 0; i < 3; ++i) {
      rows_[i] = {rows_[i].x * factors.x, rows_[i].y * factors.y, rows_[i].z * factors.z};
    }
  }

  // A transform that has no inverse is left with elements that are not finite.
  void Invert() {
    const auto [x, y, z, translation] = rows_;
    const float determinant = DotProd(CrossProd(x, y), z);
    const Point3 a = CrossProd(y, z) / determinant;
    const Point3 b = CrossProd(z, x) / determinant;
    const Point3 c = CrossProd(x, y) / determinant;
    *this = {{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
    rows_[3] = Point3{} - Turn(translation);
  }

  friend Point3 operator*(const Point3& p, const Matrix3& m) { return m.Turn(p) + m[3]; }
  friend Matrix3 operator*(const Matrix3& a, const Matrix3& b) {
    return {b.Turn(a[0]), b.Turn(a[1]), b.Turn(a[2]), a[3] * b};
  }
  bool operator==(const Matrix3&) const = default;

 private:
  Point3 Turn(const Point3& p) const { return rows_[0] * p.x + rows_[1] * p.y + rows_[2] * p.z; }

  std::array<Point3, 4> rows_{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}}};
};

inline Matrix3 TransMatrix(const Point3& offset) {
  return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, offset};
}

inline Matrix3 ScaleMatrix(const Point3& factors) {
  Matrix3 matrix;
  matrix.Scale(factors);
  return matrix;
}

}  // namespace host
