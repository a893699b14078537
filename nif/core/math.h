// The value types that block fields are made of, and the arithmetic of transforms.
//
// Points are row vectors multiplied from the left: applying A and then B is A * B, and a Mat44f
// keeps its translation in row 3. Nothing here tests for a zero length or determinant.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace nif {

// N elements held inline and zero from the start. A file stores them without a count.
template <std::size_t N, class T>
struct FixedArray : std::array<T, N> {
  constexpr FixedArray() : std::array<T, N>{} {}

  template <class... Values>
  requires(sizeof...(Values) == N && N > 1) constexpr FixedArray(const Values&... values)
      : std::array<T, N>{static_cast<T>(values)...} {}
};

// Floats without named roles.
template <std::size_t N>
struct FloatTuple : FixedArray<N, float> {
  using FixedArray<N, float>::FixedArray;
};
using Tuple2f = FloatTuple<2>;
using Tuple3f = FloatTuple<3>;
using Tuple4f = FloatTuple<4>;

struct Vec3f {
  float x = 0, y = 0, z = 0;

  constexpr Vec3f() = default;
  constexpr Vec3f(float x_value, float y_value, float z_value)
      : x(x_value), y(y_value), z(z_value) {}

  void SetXYZ(float new_x, float new_y, float new_z) { *this = {new_x, new_y, new_z}; }

  float Length() const;
  Vec3f ToUnitLength() const { return *this / Length(); }
  float Dot(const Vec3f& v) const { return x * v.x + y * v.y + z * v.z; }
  Vec3f Cross(const Vec3f& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }

  Vec3f operator+(const Vec3f& v) const { return {x + v.x, y + v.y, z + v.z}; }
  Vec3f operator-(const Vec3f& v) const { return {x - v.x, y - v.y, z - v.z}; }
  Vec3f operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3f operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3f& operator+=(const Vec3f& v) { return *this = *this + v; }
  Vec3f& operator-=(const Vec3f& v) { return *this = *this - v; }
  Vec3f& operator*=(float s) { return *this = *this * s; }
  Vec3f& operator/=(float s) { return *this = *this / s; }
  bool operator==(const Vec3f&) const = default;
};

struct UVCoord {
  float u = 0, v = 0;

  bool operator==(const UVCoord&) const = default;
};

struct ColorRGB {
  float r = 0, g = 0, b = 0;

  bool operator==(const ColorRGB&) const = default;
};

struct ColorRGBA {
  float r = 0, g = 0, b = 0, a = 0;

  bool operator==(const ColorRGBA&) const = default;
};

// Three vertex indices.
struct Triangle {
  std::uint16_t a = 0, b = 0, c = 0;

  void SetIndices(std::uint16_t new_a, std::uint16_t new_b, std::uint16_t new_c) {
    *this = {new_a, new_b, new_c};
  }

  // Throws std::out_of_range for any corner but 0, 1 and 2.
  std::uint16_t& operator[](std::size_t corner) { return this->*Corner(corner); }
  const std::uint16_t& operator[](std::size_t corner) const { return this->*Corner(corner); }
  bool operator==(const Triangle&) const = default;

 private:
  static std::uint16_t Triangle::*Corner(std::size_t corner);
};

// What the matrices share: N rows of N floats, the identity unless given row by row.
template <std::size_t N>
class SquareMatrix {
 public:
  using Row = std::array<float, N>;

  constexpr SquareMatrix() {
    for (std::size_t i = 0; i < N; ++i) rows_[i][i] = 1;
  }

  template <class... Values>
  requires(sizeof...(Values) == N * N) constexpr SquareMatrix(Values... values) {
    const std::array flat{static_cast<float>(values)...};
    for (std::size_t i = 0; i < N * N; ++i) rows_[i / N][i % N] = flat[i];
  }

  Row& operator[](std::size_t row) { return rows_[row]; }
  const Row& operator[](std::size_t row) const { return rows_[row]; }
  bool operator==(const SquareMatrix&) const = default;

 private:
  std::array<Row, N> rows_{};
};

using Mat22f = SquareMatrix<2>;

struct Quatf;

class Mat33f : public SquareMatrix<3> {
 public:
  using SquareMatrix::SquareMatrix;

  Mat33f operator*(const Mat33f& other) const;
  float Det() const;

  // Not the inverse of Quatf::ToMat33f: going there and back gives the transposed matrix.
  Quatf ToQuatf() const;
};

class Mat44f : public SquareMatrix<4> {
 public:
  using SquareMatrix::SquareMatrix;

  // Scales, then rotates, then translates.
  Mat44f(const Vec3f& translation, const Mat33f& rotation, float scale);

  Mat44f operator*(const Mat44f& other) const;
  Mat44f operator*(float factor) const;
  Mat44f operator+(const Mat44f& other) const;
  Mat44f& operator*=(const Mat44f& other) { return *this = *this * other; }
  Mat44f& operator*=(float factor) { return *this = *this * factor; }
  Mat44f& operator+=(const Mat44f& other) { return *this = *this + other; }
  Vec3f operator*(const Vec3f& point) const;

  Vec3f TranslationPart() const;
  Vec3f RowScales() const;
  Mat33f RotationPart() const;

  Mat33f Submatrix(std::size_t skipped_row, std::size_t skipped_column) const;
  float Cofactor(std::size_t row, std::size_t column) const;
  float Det() const;
  Mat44f Inverted() const;

  // Goes by columns where RotationPart goes by rows: scale k is the length of column k, and row k
  // of the rotation is that column made unit.
  void Decompose(Vec3f& translation, Mat33f& rotation, Tuple3f& scale) const;
};

struct Quatf {
  float w = 0, x = 0, y = 0, z = 0;

  Mat33f ToMat33f() const;
  Tuple3f ToEulerAngles() const;
  bool operator==(const Quatf&) const = default;
};

}  // namespace nif
