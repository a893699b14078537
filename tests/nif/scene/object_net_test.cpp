/*
 * Tests the extra data and controllers that hang on a node. Extra data lies in a list for new
 * versions and in a chain of next links for old ones, and fetching returns the list first and then
 * the chain. The version passed to a call decides which of the two it fills.
 */
#include "tests/nif/support.h"

namespace nif {
namespace {

class ExtraData : public testing::Test {
 protected:
  BlockRef<NiNode> node_ = New<NiNode>();
  BlockRef<NiExtraData> a_ = New<BSXFlags>();
  BlockRef<NiExtraData> b_ = New<BSXFlags>();
  BlockRef<NiExtraData> c_ = New<BSXFlags>();
};

TEST_F(ExtraData, IsAListInNewVersionsAndAChainInOld) {
  node_->InsertExtraData(a_, k4_2_2_0);
  node_->InsertExtraData(b_, k10_0_1_0);
  node_->InsertExtraData(c_, k10_0_1_0);
  EXPECT_THAT(node_->FetchExtraData(), ElementsAre(b_, c_, a_));

  // Each entry of the list goes to the front of the chain: b_ before a_, then c_ before b_. The
  // node itself then refers only to the head.
  node_->ConvertExtraData(k4_2_2_0);
  EXPECT_THAT(node_->FetchExtraData(), ElementsAre(c_, b_, a_));
  EXPECT_THAT(node_->ListRefs(), ElementsAre(c_));

  node_->ConvertExtraData(k20_0_0_5);
  EXPECT_THAT(node_->ListRefs(), ElementsAre(c_, b_, a_));
  EXPECT_FALSE(c_->FetchNextExtraData());
  node_->ClearExtraData();
  EXPECT_THAT(node_->FetchExtraData(), IsEmpty());
}

TEST_F(ExtraData, NullsAndRepeatsDoNotBreakTheChain) {
  for (const auto& data : {a_, b_, {}, a_}) node_->InsertExtraData(data, k20_0_0_5);
  // The null is passed over, and so is the second a_, which is already in the chain.
  node_->ConvertExtraData(k4_0_0_2);
  EXPECT_THAT(node_->FetchExtraData(), ElementsAre(b_, a_));
}

TEST_F(ExtraData, IsRemovedFromTheListAndFromARing) {
  for (const auto& data : {c_, b_, a_}) node_->InsertExtraData(data, k4_0_0_2);
  // The chain a_, b_, c_ now leads back to b_, so a walk must stop at the first repeat. b_ is also
  // put in the list and must be removed from both places.
  c_->AssignNextExtraData(b_);
  node_->InsertExtraData(b_, k20_0_0_5);
  EXPECT_THAT(node_->FetchExtraData(), ElementsAre(b_, a_, b_, c_));

  node_->RemoveExtraData(b_);
  EXPECT_THAT(node_->FetchExtraData(), ElementsAre(a_, c_));
  EXPECT_EQ(b_->FetchNextExtraData(), c_);
  node_->ConvertExtraData(k20_0_0_5);
  EXPECT_THAT(node_->ListRefs(), ElementsAre(a_, c_));
}

TEST(Controllers, LoseTheirTargetWhenRemovedClearedOrOrphaned) {
  BlockRef<NiNode> node = New<NiNode>();
  const BlockRef<NiTimeController> x = New<NiUVController>();
  const BlockRef<NiTimeController> y = New<NiUVController>();
  node->InsertController(x);
  node->InsertController(y);
  // New controllers go to the front, so y already leads to x, and this link closes a ring.
  x->AssignNextController(y);
  EXPECT_THAT(node->FetchControllers(), ElementsAre(y, x));

  node->RemoveController(y);
  EXPECT_THAT(node->FetchControllers(), ElementsAre(x));
  EXPECT_FALSE(y->FetchTarget());
  EXPECT_EQ(x->FetchTarget(), node);

  node->ClearControllers();
  EXPECT_FALSE(x->FetchTarget());
  node->InsertController(x);
  node = nullptr;
  EXPECT_FALSE(x->FetchTarget());
}

TEST(ExtraDataValues, SettersKeepTheStoredSizesInStep) {
  const auto text = New<NiStringExtraData>();
  text->AssignStringData("abc");
  // The stored size is 7: four bytes for the length and three for the text.
  EXPECT_EQ(FieldBytes(*text, k4_2_2_0), Bytes(kNull, 7, Sized("abc")));
  const auto weights = New<NiVertWeightsExtraData>();
  weights->AssignWeights({0.5F});
  EXPECT_EQ(FieldBytes(*weights), Bytes(Sized(""), 3, std::uint16_t{1}, 0.5F));
}

}  // namespace

}  // namespace nif
