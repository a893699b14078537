/*
 * Pins the conventions of the matrix, quaternion and triangle types with small cases whose results
 * can be worked out by hand. Vectors multiply as rows, quaternions list w first, and some
 * conversions transpose, so swapping an order or a sign shows up as a wrong number.
 */
#include "nif/core/math.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>

namespace nif {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

const Mat33f kQuarterTurn(0, 1, 0, -1, 0, 0, 0, 0, 1);  // x goes to y

TEST(Math, TransformScalesThenRotatesThenTranslates) {
  const Mat44f m({1, 2, 3}, kQuarterTurn, 2);
  // (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved to (1, 4, 3).
  EXPECT_EQ(m * Vec3f(1, 0, 0), Vec3f(1, 4, 3));
  EXPECT_EQ(m.TranslationPart(), Vec3f(1, 2, 3));
  EXPECT_EQ(m.RotationPart(), kQuarterTurn);
  EXPECT_EQ(m.RowScales(), Vec3f(2, 2, 2));
  EXPECT_EQ(m.Det(), 8);
  EXPECT_EQ(m * m.Inverted(), Mat44f());
  EXPECT_EQ(m + m, m * 2.0F);
  // The left factor acts first: m gives (1, 4, 3), then the shift adds 10 to x. The other order
  // would give (1, 24, 3).
  EXPECT_EQ((m * Mat44f({10, 0, 0}, {}, 1)) * Vec3f(1, 0, 0), Vec3f(11, 4, 3));
  EXPECT_EQ(Vec3f(1, 0, 0).Cross({0, 1, 0}), Vec3f(0, 0, 1));
}

TEST(Math, DecomposeGoesByColumns) {
  Vec3f translation;
  Mat33f rotation;
  Tuple3f scale;
  Mat44f(0, 2, 0, 0, -3, 0, 0, 0, 0, 0, 4, 0, 5, 6, 7, 1).Decompose(translation, rotation, scale);
  EXPECT_EQ(translation, Vec3f(5, 6, 7));
  // The first column has length 3 and the second 2; going by rows would swap them. The rotation
  // comes out as the transpose of the quarter turn, hence the identity below.
  EXPECT_EQ(scale, Tuple3f(3, 2, 4));
  EXPECT_EQ(rotation * kQuarterTurn, Mat33f());
}

TEST(Math, QuaternionConversions) {
  EXPECT_EQ(Mat33f(0, 1, 0, 0, 0, 1, 1, 0, 0).ToQuatf(), (Quatf{0.5, 0.5, 0.5, 0.5}));
  EXPECT_EQ(Mat33f().ToQuatf(), (Quatf{1, 0, 0, 0}));
  // For a half turn w is 0 and the off-diagonal entries vanish, so the axis has to come from the
  // diagonal.
  EXPECT_EQ(Mat33f(1, 0, 0, 0, -1, 0, 0, 0, -1).ToQuatf(), (Quatf{0, 1, 0, 0}));
  EXPECT_EQ(Mat33f(-1, 0, 0, 0, -1, 0, 0, 0, 1).ToQuatf(), (Quatf{0, 0, 0, 1}));
  EXPECT_GT(kQuarterTurn.ToQuatf().z, 0.7F);
  // This is the transpose of the matrix that gave the same quaternion above.
  EXPECT_EQ((Quatf{0.5, 0.5, 0.5, 0.5}.ToMat33f()), Mat33f(0, 0, 1, 1, 0, 0, 0, 1, 0));
}

TEST(Math, EulerAnglesAtAndBesideThePoles) {
  constexpr float kRight = std::numbers::pi_v<float> / 2;
  const auto near = [](float angle) { return FloatNear(angle, 1e-5F); };
  // With xy + zw at 0.5 or -0.5, the first and third angles turn about one axis, so the third is
  // fixed at 0.
  EXPECT_THAT((Quatf{0.5, 0.5, 0.5, 0.5}.ToEulerAngles()),
              ElementsAre(near(kRight), near(kRight), 0));
  EXPECT_THAT((Quatf{0.5, 0.5, -0.5, -0.5}.ToEulerAngles()),
              ElementsAre(near(-kRight), near(-kRight), 0));
  EXPECT_THAT((Quatf{0.8F, 0.6F, 0, 0}.ToEulerAngles()), ElementsAre(0, 0, near(1.2870022F)));
  EXPECT_THAT((Quatf{0.7071068F, 0, 0, 0.7071068F}.ToEulerAngles()[1]), near(kRight));
}

TEST(Math, TriangleChecksItsIndex) {
  Triangle triangle{4, 5, 6};
  triangle[2] = 7;
  EXPECT_EQ(triangle, (Triangle{4, 5, 7}));
  EXPECT_THROW(triangle[3], std::out_of_range);
}

}  // namespace
}  // namespace nif
