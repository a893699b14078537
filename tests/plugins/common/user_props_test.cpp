/*
 * Checks the helpers that keep numbers and points as text in a node's user properties and read
 * them back, with a fallback for a missing entry or a null node.
 */
#include "plugins/common/user_props.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "host/scene/scene.h"

namespace plugins {
namespace {

using host::Point3;

TEST(UserProps, OnlyANumberOtherThanZeroMarksACollisionMesh) {
  host::Node node;
  EXPECT_FALSE(IsCollisionMesh(&node));
  // The text is read as a number, so a word counts as zero.
  for (const auto& [text, marked] :
       {std::pair{"1", true}, {"-7", true}, {"0", false}, {"yes", false}}) {
    node.user_properties["ek_coll"] = text;
    EXPECT_EQ(IsCollisionMesh(&node), marked) << text;
  }
  SetCollisionMesh(&node, true);
  EXPECT_EQ(node.user_properties["ek_coll"], "1");
}

TEST(UserProps, ANullNodeReadsAsTheFallbackAndKeepsNothing) {
  SetCollisionMesh(nullptr, true);
  SetUserPropFloatIfNode(nullptr, kFriction.key, 1);
  SetUserPropPoint3(nullptr, kCenter.key, {1, 2, 3});
  EXPECT_FALSE(IsCollisionMesh(nullptr));
  EXPECT_EQ(ValueOf(nullptr, kFriction), 0.3F);
  EXPECT_EQ(ValueOf(nullptr, kCenter), Point3{});
}

TEST(UserProps, APointIsStoredWithSixDecimals) {
  host::Node node;
  SetUserPropPoint3(&node, kCenter.key, {0, 1.5F, -2.25F});
  EXPECT_EQ(node.user_properties["ek_hvk_center"], "0.000000 1.500000 -2.250000");

  // This value takes 47 characters with its sign and six decimals, so three of them with spaces
  // need 143. None may be cut off.
  constexpr float kLongest = std::numeric_limits<float>::lowest();
  SetUserPropPoint3(&node, kCenter.key, {kLongest, kLongest, kLongest});
  EXPECT_EQ(ValueOf(&node, kCenter), (Point3{kLongest, kLongest, kLongest}));
}

TEST(UserProps, OnlyAMissingPointTakesTheFallback) {
  const UserProp<Point3> prop{"point", {7, 8, 9}};
  host::Node node;
  EXPECT_EQ(ValueOf(&node, prop), prop.fallback);

  // Reading stops at the first part that is not a number and leaves the rest zero. An empty text
  // is still an entry, so it gives zeros and not the fallback, and a fourth number is ignored.
  const std::vector<std::pair<const char*, Point3>> cases{
      {"1.5", {1.5F, 0, 0}}, {"", {0, 0, 0}}, {"1 two 3", {1, 0, 0}}, {" 1  2 3 4", {1, 2, 3}}};
  for (const auto& [text, point] : cases) {
    node.user_properties[prop.key] = text;
    EXPECT_EQ(ValueOf(&node, prop), point) << text;
  }
}

}  // namespace
}  // namespace plugins
