#include "tests/nif/support.h"

namespace nif {
namespace {

TEST(Links, ABlockLivesAsLongAsAReferenceAndWeakLinksThenReadNull) {
  BlockRef<NiNode> node = Named("node");
  const WeakLink<NiNode> weak = node;
  BlockRef<NiObject> copy = node;
  node = nullptr;
  const BlockRef<NiObject>& same = copy;
  copy = same;
  EXPECT_EQ(weak->FetchName(), "node");
  copy = nullptr;
  EXPECT_EQ(weak.Get(), nullptr);
}

TEST(Links, AssignmentTakesTheNewBlockBeforeItDropsTheOld) {
  BlockRef<NiNode> node = Named("parent");
  NiNode* child = Named("child", node);
  node = child;
  EXPECT_EQ(node->FetchName(), "child");
  EXPECT_FALSE(node->FetchParent());
}

TEST(Links, CastsFollowTheTypeRecords) {
  const BlockRef<NiObject> billboard = New<NiBillboardNode>();
  EXPECT_TRUE(BlockCast<NiNode>(billboard));
  EXPECT_FALSE(BlockCast<NiProperty>(billboard));
  EXPECT_FALSE(BlockCast<NiNode>(nullptr));
  EXPECT_FALSE(billboard->IsExactly(NiNode::StaticType()));
  EXPECT_TRUE(billboard->IsKindOf(*New<NiNode>()));
  EXPECT_FALSE(New<NiNode>()->IsKindOf(*billboard));
}

TEST(Links, ResolvingTakesWhatReadingQueued) {
  const BlockRef<NiObject> data = New<NiFloatData>();
  std::istringstream in(Bytes(2.5F, 1, "rest"));
  LinkQueue links;
  const auto interpolator = New<NiFloatInterpolator>();
  interpolator->ReadFields(in, links, k20_0_0_5, 0);
  EXPECT_THAT(links, ElementsAre(1));
  EXPECT_EQ(in.get(), 'r');

  interpolator->ResolveLinks({interpolator, data}, links, k20_0_0_5, 0);
  EXPECT_THAT(interpolator->ListRefs(), ElementsAre(data));
  EXPECT_THAT(links, IsEmpty());
}

TEST(Links, BadIndicesAreRefused) {
  const auto interpolator = New<NiFloatInterpolator>();
  const std::vector<BlockRef<NiObject>> blocks{New<NiPosData>()};
  const auto not_cast = Refuses(
      "Link could not be cast to required type during file read. This NIF file may be invalid or "
      "improperly understood.");
  EXPECT_THAT([&] { Relink(*interpolator, blocks, {0}); }, not_cast);
  EXPECT_THAT([&] { Relink(*interpolator, blocks, {1}); }, not_cast);
  EXPECT_THAT([&] { Relink(*interpolator, blocks, {}); },
              Refuses("Trying to pop a link from empty stack. This is probably a bug."));
}

}  // namespace

}  // namespace nif
