/*
 * Tests the scene graph: parents, world transforms, properties, and skins that tie bones to a
 * skeleton root. A parent holds its children, while a child's link to its parent is cleared when
 * that parent dies. The skin tests bind a skin, give it one record per bone through Dress, and
 * then restore the bind pose, either by a direct call or by writing the tree and reading it back.
 */
#include "tests/nif/support.h"

namespace nif {
namespace {

const Mat33f kQuarterTurn(0, 1, 0, -1, 0, 0, 0, 0, 1);  // x goes to y

TEST(Node, RefusesASecondParentAndTheRemovalOfABone) {
  const auto root = New<NiNode>();
  const auto child = Named("child", root);
  EXPECT_THAT([&] { New<NiNode>()->AppendChild(child); },
              Refuses("You have attempted to add a child to a NiNode which already is the child of "
                      "another NiNode."));
  // The child was never bound to a skin, but a node counts as an influence while bit 3 of its
  // flags is clear, as it is here.
  EXPECT_THAT(
      [&] { root->RemoveChild(child); },
      Refuses("You cannot remove a node child that is a skin influence.  Detatch the skin first."));
  EXPECT_EQ(child->FetchParent(), root);

  // The bit has the reverse sense of its setter: passing false sets it, so 4 becomes 4 + 8 = 12.
  // After that the child can be removed.
  child->AssignFlags(4);
  child->SetSkinInfluence(false);
  EXPECT_EQ(child->FetchFlags(), 12);
  root->RemoveChild(child);
  EXPECT_FALSE(child->FetchParent());
  EXPECT_THAT(root->FetchChildren(), IsEmpty());
}

TEST(Node, ChildrenAndEffectsOutliveItWithoutAParent) {
  BlockRef<NiNode> node = New<NiNode>();
  const auto child = Named("child", node);
  const auto light = New<NiSpotLight>();
  node->AppendEffect(light);
  EXPECT_EQ(light->FetchParent(), node);
  // This was the only reference to the node, so it dies here, while the child and the light live
  // on through their own.
  node = nullptr;
  EXPECT_FALSE(child->FetchParent());
  EXPECT_FALSE(light->FetchParent());
}

TEST(Node, ResolvingDropsNullChildrenAndAdoptsTheOthers) {
  const auto node = New<NiLODNode>();
  Named("", node);
  Named("", node);
  const auto child = New<NiCamera>();
  // The two unnamed children make room for two child links. One resolves to null and is dropped,
  // the other to target 0, the camera.
  Relink(*node, {child}, {kNull, kNull, kNull, 0});
  EXPECT_THAT(node->FetchChildren(), ElementsAre(child));
  EXPECT_EQ(child->FetchParent(), node);
}

TEST(Node, TheWorldTransformGoesUpOnceEvenInARing) {
  const auto root = New<NiNode>();
  root->AssignRotation(kQuarterTurn);
  root->AssignScale(2);
  const auto child = Named("child", root);
  child->AssignTranslation({1, 0, 0});
  // The child's translation takes x from 1 to 2, the root's scale makes it 4, and the quarter turn
  // moves it to y.
  EXPECT_EQ(child->FetchWorldTransform() * Vec3f(1, 0, 0), Vec3f(0, 4, 0));
  // Now each of the two is the parent of the other, so the walk upward must stop before it counts
  // a node twice.
  root->AssignParent(child);
  EXPECT_EQ(child->FetchWorldTransform() * Vec3f(1, 0, 0), Vec3f(0, 4, 0));
  EXPECT_EQ(FindTreeRoot({child}), root);
}

TEST(Node, PropertiesAreFoundByExactTypeAndRemovedEverywhere) {
  const auto node = New<NiNode>();
  const BlockRef<NiProperty> fog = New<NiFogProperty>();
  // A null and a repeat are both stored. Removing the fog property takes out both copies and
  // leaves the null.
  for (const auto& property : {{}, fog, fog}) node->AppendProperty(property);
  EXPECT_EQ(node->FetchPropertyOfType(NiFogProperty::StaticType()), fog);
  EXPECT_FALSE(node->FetchPropertyOfType(NiProperty::StaticType()));
  node->RemoveProperty(fog);
  EXPECT_THAT(node->FetchProperties(), ElementsAre(nullptr));
}

// Fixture with a root, a hip below it, a knee below that, and a skin that each test binds for
// itself.
class Skin : public testing::Test {
 protected:
  // Gives the skin a record at each of those places, and hangs it on a shape below the root.
  BlockRef<NiTriShape> Dress(const std::vector<Vec3f>& places) const {
    // The records follow the order in which the bones were bound, and restoring the bind pose
    // needs exactly one for each bone.
    std::vector<SkinBone> records;
    for (const Vec3f& place : places) records.emplace_back().translation = place;
    skin_->AssignData(New<NiSkinData>());
    skin_->FetchData()->AssignBones(records);
    auto shape = Named<NiTriShape>("shape", root_);
    shape->AssignSkinInstance(skin_);
    return shape;
  }

  // Members are initialized in the order of their declaration, and each node needs the one above
  // it as its parent.
  BlockRef<NiNode> root_ = Named("root");
  BlockRef<NiNode> hip_ = Named("hip", root_);
  BlockRef<NiNode> knee_ = Named("knee", hip_);
  BlockRef<NiSkinInstance> skin_ = New<NiSkinInstance>();
};

TEST_F(Skin, BindsOnlyBonesBelowItsRootAndOnlyOnce) {
  const auto ring = Named("ring");
  ring->AssignParent(ring);
  // The strays are a node above the skeleton root, a node that is its own parent, on which a plain
  // walk upward would never end, and a null.
  for (const BlockRef<NiNode>& stray : {root_, ring, {}}) {
    EXPECT_THAT(([&] {
                  skin_->Bind(hip_, {knee_, stray});
                }),
                Refuses("All bones must be lower than the skeleton root in the scene graph."));
  }
  // The valid knee comes first in each list, yet a refused call must leave nothing attached.
  EXPECT_FALSE(hip_->HasAttachedSkins());

  // The skeleton root itself may be a bone, and a bone may be repeated.
  skin_->Bind(hip_, {knee_, hip_, knee_});
  EXPECT_TRUE(hip_->HasAttachedSkins());
  EXPECT_THAT(
      [&] { skin_->Bind(hip_, {}); },
      Refuses("You have attempted to re-bind a skin that is already bound.  Unbind it first."));
}

TEST_F(Skin, UnbindingFreesTheBonesThatNoOtherSkinUses) {
  BlockRef<NiSkinInstance> other = New<NiSkinInstance>();
  other->Bind(root_, {hip_});
  skin_->Bind(root_, {hip_, knee_});
  skin_->Unbind();
  // A second call on a skin that is no longer bound must do no harm.
  skin_->Unbind();
  EXPECT_TRUE(hip_->IsSkinInfluence());
  EXPECT_FALSE(knee_->IsSkinInfluence());
  EXPECT_TRUE(root_->HasAttachedSkins());

  // Dropping the last reference to the other skin detaches it from the root, and restoring a pose
  // without skins must then pass.
  other = nullptr;
  EXPECT_FALSE(root_->HasAttachedSkins());
  root_->RestoreBindPose();
}

TEST_F(Skin, IsUnboundWhenItsRootDies) {
  skin_->Bind(root_, {hip_});
  Dress({{}});
  root_ = nullptr;
  EXPECT_THAT(skin_->FetchBones(), IsEmpty());
  EXPECT_FALSE(skin_->FetchData());
}

TEST_F(Skin, ReadingRestoresTheBindPose) {
  root_->AssignTranslation({100, 0, 0});
  hip_->AssignRotation(kQuarterTurn);
  knee_->AssignScale(3);
  skin_->Bind(root_, {hip_, knee_});
  Dress({{-1, 0, 0}, {-1, 0, 5}});

  const Blocks blocks = Read(Write(root_));
  EXPECT_EQ(blocks.As<NiNode>(1)->FetchLocalTransform(), hip_->FetchLocalTransform());
  // The shape is placed from the first bone, which stays put: its record of -1 along x turns to -1
  // along y. The knee then follows from undoing its own record, (1, 0, -5), and adding the first
  // one, (-1, 0, 0). That leaves (0, 0, -5), with scale 1 in place of 3.
  EXPECT_EQ(blocks.As<NiNode>(2)->FetchLocalTransform(), Mat44f({0, 0, -5}, {}, 1));
  EXPECT_EQ(blocks.As<NiTriShape>(3)->FetchLocalTransform(), Mat44f({0, -1, 0}, kQuarterTurn, 1));
}

TEST_F(Skin, ALaterRootMovesBonesUnderGeometryThatAnEarlierOnePlaced) {
  const auto foot = Named("foot", knee_);
  const auto outer = skin_;
  outer->Bind(root_, {foot});
  const auto shape = Dress({{}});
  skin_ = New<NiSkinInstance>();
  skin_->Bind(knee_, {knee_, foot});
  const auto sock = Dress({{0, 0, 7}, {}});
  // Dress hangs the shape on the root. Here it must lie below the foot, so that moving this bone
  // would carry it along.
  root_->RemoveChild(sock);
  foot->AppendChild(sock);

  const Blocks blocks = Read(Write(root_));
  root_->RestoreBindPose();
  knee_->RestoreBindPose();
  // Restoring from the root leaves the foot at the origin. Restoring from the knee then puts the
  // sock at 7 by the knee's record and moves the foot there too. The sock hangs below the foot, so
  // its own offset becomes 0, while the shape stays where the first call placed it.
  EXPECT_EQ(shape->FetchTranslation(), Vec3f(0, 0, 0));
  EXPECT_EQ(foot->FetchTranslation(), Vec3f(0, 0, 7));
  EXPECT_EQ(sock->FetchTranslation(), Vec3f(0, 0, 0));
  // Reading must reach the same result as the two calls made in this order, from the outer root to
  // the inner one.
  EXPECT_TRUE(Write(blocks[0]) == Write(root_));
}

TEST_F(Skin, TheBindPosePassesOverANullBoneAndRefusesAMiscount) {
  skin_->Bind(root_, {Named("gone", root_), hip_, knee_});
  // Only the root held the bone named gone, so it dies and leaves a null in the first place. The
  // fixture keeps the hip and the knee alive.
  root_->ClearChildren();
  Dress({{}, {}, {2, 0, 0}});
  root_->RestoreBindPose();
  EXPECT_EQ(knee_->FetchTranslation(), Vec3f(-2, 0, 0));

  Dress({{}});
  EXPECT_THAT([&] { root_->RestoreBindPose(); },
              Refuses("Bone counts in NiSkinInstance and attached NiSkinData must match"));
}

TEST_F(Skin, ReadingRefusesSkinsThatMoveADeepSkeletonOverAndOver) {
  BlockRef<NiNode> tip = knee_;
  for (int i = 0; i < 2000; ++i) tip = Named("", tip);
  const auto data = New<NiSkinData>();
  data->AssignBones(std::vector<SkinBone>(3));
  for (int i = 0; i < 1100; ++i) {
    const auto skin = New<NiSkinInstance>();
    skin->Bind(root_, {tip, hip_, knee_});
    const auto own_root = Named("", root_);
    // The bones do not lie below own_root, so Bind would refuse it. The links put it in as a file
    // could: data 0, a null, root 1, and bones 2 to 4.
    Relink(*skin, {data, own_root, tip, hip_, knee_}, {0, kNull, 1, 2, 3, 4});
    Named<NiTriShape>("", own_root)->AssignSkinInstance(skin);
  }
  EXPECT_THAT([&] { Read(Write(root_)); }, Refuses(HasSubstr("Too many skins")));
}

TEST(SkinData, UnequalScalesBecomeTheirMean) {
  const auto data = New<NiSkinData>();
  // The diagonal scales 1, 2 and 3 become 2, and the last row is the translation.
  data->AssignOverallTransform({1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3, 0, 4, 5, 6, 1});
  EXPECT_EQ(data->FetchOverallTransform(), Mat44f({4, 5, 6}, {}, 2));
}

}  // namespace

}  // namespace nif
