/*
 * Checks two Havok blocks by their written bytes and their lists of references.
 */
#include "tests/nif/support.h"

namespace nif {
namespace {

TEST(RigidBody, OfTheTwoPlacesOfOneValueTheSecondHolds) {
  const auto body = New<bhkRigidBody>();
  std::string fields = FieldBytes(*body);
  ASSERT_EQ(fields.size(), 8 + 228);
  // The last 20 bytes are five 32-bit values. The first becomes 1 and the last 2, and the block
  // must then write 2 in both places.
  std::istringstream in(fields.replace(fields.size() - 20, 20, Bytes(1, 0, 0, 0, 2)));
  LinkQueue links;
  body->ReadFields(in, links, k20_0_0_5, 0);
  EXPECT_THAT(FieldBytes(*body), testing::EndsWith(Bytes(2, 0, 0, 0, 2)));
}

TEST(StripsShape, HoldsDataOnlyWithinItsCount) {
  const auto shape = New<bhkNiTriStripsShape>();
  const auto data = New<NiTriStripsData>();
  shape->AssignNumStripsData(2);
  shape->AssignStripsData(1, data);
  EXPECT_THAT(shape->ListRefs(), ElementsAre(data));
  EXPECT_THROW(shape->AssignStripsData(2, data), std::out_of_range);
  shape->AssignNumStripsData(1);
  EXPECT_THAT(shape->ListRefs(), IsEmpty());
}

}  // namespace

}  // namespace nif
