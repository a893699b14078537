/*
 * Does the matrix and quaternion arithmetic of transforms, mostly through one helper that fills a
 * matrix from a function of row and column. The inverse rests on a chain of smaller steps: a
 * submatrix gives a cofactor, and cofactors give both the determinant and the inverse. Decomposing
 * reuses the row-based helpers on a transposed copy, which makes them work by columns.
 */
#include "nif/core/math.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace nif {
namespace {

// Fills a separate result, so `element` can read the operands throughout, even where the caller
// then assigns the result to one of them.
template <std::size_t N, class Matrix, class Element>
Matrix Tabulate(Element element) {
  Matrix result;
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = 0; j < N; ++j) result[i][j] = element(i, j);
  }
  return result;
}

template <std::size_t N, class Matrix>
Matrix Product(const Matrix& a, const Matrix& b) {
  return Tabulate<N, Matrix>([&](std::size_t i, std::size_t j) {
    float sum = 0;
    for (std::size_t k = 0; k < N; ++k) sum += a[i][k] * b[k][j];
    return sum;
  });
}

Vec3f RowVector(const Mat44f& m, std::size_t row) { return {m[row][0], m[row][1], m[row][2]}; }

}  // namespace

float Vec3f::Length() const { return std::sqrt(Dot(*this)); }

// Yields a pointer to member, so that the const and the mutable subscript share one lookup and one
// range check. The check has to come before the array is indexed.
std::uint16_t Triangle::*Triangle::Corner(std::size_t corner) {
  if (corner > 2) throw std::out_of_range("Index out of range for Triangle");
  return std::array{&Triangle::a, &Triangle::b, &Triangle::c}[corner];
}

Mat33f Mat33f::operator*(const Mat33f& other) const { return Product<3>(*this, other); }

float Mat33f::Det() const {
  const Mat33f& m = *this;
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
         m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Expects a pure rotation. The trace is then 4ww - 1, so `root` is 2w and `s` is 1 / 4w. The
// identity has trace 3, root 2 and s 0.25, which gives w = 1 and zeros.
Quatf Mat33f::ToQuatf() const {
  const Mat33f& m = *this;
  const float trace = m[0][0] + m[1][1] + m[2][2];
  if (trace > 0) {
    const float root = std::sqrt(trace + 1);
    const float s = 0.5F / root;
    return {root / 2, (m[1][2] - m[2][1]) * s, (m[2][0] - m[0][2]) * s, (m[0][1] - m[1][0]) * s};
  }

  // Starting from the largest diagonal element keeps the root away from zero.
  std::size_t i = m[1][1] > m[0][0] ? 1 : 0;
  if (m[2][2] > m[i][i]) i = 2;
  // The other two axes follow in cyclic order, which keeps the sign of w right: for i = 1, j is 2
  // and k is 0.
  const std::size_t j = (i + 1) % 3;
  const std::size_t k = (j + 1) % 3;
  // For a rotation this is twice the size of component i. A half turn about x has the diagonal 1,
  // -1, -1, so the root is 2 and q[0] becomes 1.
  const float root = std::sqrt(m[i][i] - (m[j][j] + m[k][k]) + 1);
  const float s = root != 0 ? 0.5F / root : 0;
  Tuple3f q;
  q[i] = 0.5F * root;
  q[j] = (m[i][j] + m[j][i]) * s;
  q[k] = (m[i][k] + m[k][i]) * s;
  return {(m[j][k] - m[k][j]) * s, q[0], q[1], q[2]};
}

Mat44f::Mat44f(const Vec3f& translation, const Mat33f& rotation, float scale) {
  for (std::size_t i = 0; i < 3; ++i) {
    (*this)[i] = {scale * rotation[i][0], scale * rotation[i][1], scale * rotation[i][2], 0};
  }
  (*this)[3] = {translation.x, translation.y, translation.z, 1};
}

Mat44f Mat44f::operator*(const Mat44f& other) const { return Product<4>(*this, other); }

Mat44f Mat44f::operator*(float factor) const {
  return Tabulate<4, Mat44f>([&](auto i, auto j) { return (*this)[i][j] * factor; });
}

Mat44f Mat44f::operator+(const Mat44f& other) const {
  return Tabulate<4, Mat44f>([&](auto i, auto j) { return (*this)[i][j] + other[i][j]; });
}

// The point acts as a row vector although it is written on the right: its coordinates weigh the
// rows, and row 3 is added once. With scale 2, no rotation and translation (1, 0, 0), the point
// (3, 0, 0) goes to (7, 0, 0). Column 3 is ignored.
Vec3f Mat44f::operator*(const Vec3f& point) const {
  return RowVector(*this, 0) * point.x + RowVector(*this, 1) * point.y +
         RowVector(*this, 2) * point.z + TranslationPart();
}

Vec3f Mat44f::TranslationPart() const { return RowVector(*this, 3); }

Vec3f Mat44f::RowScales() const {
  return {RowVector(*this, 0).Length(), RowVector(*this, 1).Length(), RowVector(*this, 2).Length()};
}

// Lengths have no sign, so a mirroring isn't removed with the scale but stays in the result as a
// negative determinant.
Mat33f Mat44f::RotationPart() const {
  return Tabulate<3, Mat33f>(
      [&](auto i, auto j) { return (*this)[i][j] / RowVector(*this, i).Length(); });
}

Mat33f Mat44f::Submatrix(std::size_t skipped_row, std::size_t skipped_column) const {
  return Tabulate<3, Mat33f>([&](auto i, auto j) {
    // Indices from the skipped one onward move up by one: skipping row 1 takes rows 0, 2 and 3.
    return (*this)[i < skipped_row ? i : i + 1][j < skipped_column ? j : j + 1];
  });
}

float Mat44f::Cofactor(std::size_t row, std::size_t column) const {
  const float minor = Submatrix(row, column).Det();
  return (row + column) % 2 == 0 ? minor : -minor;
}

float Mat44f::Det() const {
  float sum = 0;
  for (std::size_t j = 0; j < 4; ++j) sum += (*this)[0][j] * Cofactor(0, j);
  return sum;
}

Mat44f Mat44f::Inverted() const {
  const float det = Det();
  // The swapped indices transpose the cofactors, as the inverse requires. For a uniform scale of
  // 2, the determinant is 8 and the first cofactor 4, giving 0.5.
  return Tabulate<4, Mat44f>([&](auto i, auto j) { return Cofactor(j, i) / det; });
}

void Mat44f::Decompose(Vec3f& translation, Mat33f& rotation, Tuple3f& scale) const {
  const auto transposed = Tabulate<4, Mat44f>([&](auto i, auto j) { return (*this)[j][i]; });
  const Vec3f lengths = transposed.RowScales();
  // Taken from the matrix itself, because transposing moves the translation into column 3, where
  // the row helpers don't look.
  translation = TranslationPart();
  rotation = transposed.RotationPart();
  scale = {lengths.x, lengths.y, lengths.z};
}

// Only a unit quaternion gives a pure rotation. Another length scales the matrix by its square: w
// = 2 alone puts 4 on the diagonal.
Mat33f Quatf::ToMat33f() const {
  const float ww = w * w, xx = x * x, yy = y * y, zz = z * z;
  return {ww + xx - yy - zz,     2 * x * y - 2 * w * z, 2 * x * z + 2 * w * y,
          2 * x * y + 2 * w * z, ww - xx + yy - zz,     2 * y * z - 2 * w * x,
          2 * x * z - 2 * w * y, 2 * y * z + 2 * w * x, ww - xx - yy + zz};
}

// Expects a unit quaternion, and returns the turns about y, z and x in that order; `t` is half the
// sine of the second.
Tuple3f Quatf::ToEulerAngles() const {
  // Products of floats are exact as doubles, so the poles are met only where they really are.
  const double t = double{x} * y + double{z} * w;
  // Rounding carries a unit quaternion a hair past a pole, where the arc sine has no value.
  const double second = std::asin(std::clamp(2 * t, -1.0, 1.0));
  // At a pole the first and third turns share an axis, so the first takes all of it and the third
  // is 0. With all four components 0.5, the result is a quarter turn, a quarter turn and 0.
  if (t == 0.5) return {2 * std::atan2(x, w), second, 0};
  if (t == -0.5) return {-2 * std::atan2(x, w), second, 0};
  return {std::atan2(2 * y * w - 2 * x * z, 1 - 2 * y * y - 2 * z * z), second,
          std::atan2(2 * x * w - 2 * y * z, 1 - 2 * x * x - 2 * z * z)};
}

}  // namespace nif
