/*
 * Checks how blocks hold each other and how the indices in a stream become those holds. BlockRef
 * keeps a block alive and WeakLink does not, which decides what ListRefs reports. Reading fields
 * queues the link indices, and resolving later takes them from the queue in field order and looks
 * them up in a list of blocks. The failure cases pin down what a block still points to when
 * resolving throws midway.
 */
#include "tests/nif/support.h"

namespace nif {
namespace {

TEST(Links, ABlockLivesAsLongAsAReferenceAndWeakLinksThenReadNull) {
  BlockRef<NiNode> node = Named("node");
  const WeakLink<NiNode> weak = node;
  BlockRef<NiObject> copy = node;
  node = nullptr;
  // The alias makes the next line a self-assignment. The reference is by then the only one, so
  // letting go of it before taking it again would destroy the node.
  const BlockRef<NiObject>& same = copy;
  copy = same;
  EXPECT_EQ(weak->FetchName(), "node");
  copy = nullptr;
  EXPECT_EQ(weak.Get(), nullptr);
}

TEST(Links, AssignmentTakesTheNewBlockBeforeItDropsTheOld) {
  BlockRef<NiNode> node = Named("parent");
  // Only the parent keeps the child alive, as this is a plain pointer. Dropping the parent first
  // in the next assignment would destroy the child before it is held. Afterwards the parent is
  // gone, so the child reports none.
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
  // IsExactly rejects a derived type, while IsKindOf accepts it, though only from the derived type
  // towards its base.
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
  // The float 2.5 is consumed as the value and the 1 is queued as a link. The stream stops right
  // before "rest", so the next field would start at the correct byte.
  EXPECT_THAT(links, ElementsAre(1));
  EXPECT_EQ(in.get(), 'r');

  // Index 1 picks the second block of the list, the float data, and leaves the queue empty.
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
  // The list has one block, so index 1 lies past its end; it gives the same message as index 0,
  // which finds a block of the wrong type.
  EXPECT_THAT([&] { Relink(*interpolator, blocks, {1}); }, not_cast);
  EXPECT_THAT([&] { Relink(*interpolator, blocks, {}); },
              Refuses("Trying to pop a link from empty stack. This is probably a bug."));
}

// The targets of every link of the blocks that the cast cases resolve, in field order.
std::vector<NiObject*> Targets(NiObject& block) {
  if (auto* modifier = PointerCast<NiPSysColorModifier>(&block)) {
    return {modifier->target, modifier->data};
  }
  if (auto* list = PointerCast<bhkListShape>(&block)) {
    return {list->sub_shapes.begin(), list->sub_shapes.end()};
  }
  // A block that reaches this line must be a constraint, because the result of the cast is used
  // without a null check.
  const auto& bodies = PointerCast<AbhkConstraint>(&block)->bodies;
  return {bodies.begin(), bodies.end()};
}

TEST(Links, AFailedCastEmptiesItsLinkAndLeavesTheOthersAsTheyAre) {
  const BlockRef<NiObject> system = New<NiParticleSystem>();
  const BlockRef<NiObject> floats = New<NiFloatData>();
  const BlockRef<NiObject> node = New<NiNode>();
  const BlockRef<NiObject> box = New<bhkBoxShape>();
  const BlockRef<NiObject> body = New<bhkRigidBody>();

  // Each block holds targets already.
  const BlockRef<NiParticleSystem> old_system = New<NiParticleSystem>();
  const BlockRef<NiColorData> old_colors = New<NiColorData>();
  const std::vector<BlockRef<bhkShape>> old_shapes{New<bhkSphereShape>(), New<bhkSphereShape>(),
                                                   New<bhkSphereShape>()};
  // Each call builds a fresh block, since resolving changes it and two cases use one. Its target
  // is a weak link, so old_system must stay held by the test.
  const auto modifier = [&] {
    auto block = New<NiPSysColorModifier>();
    block->target = old_system;
    block->data = old_colors;
    return block;
  };
  const auto list = New<bhkListShape>();
  list->sub_shapes = old_shapes;
  const auto constraint = New<bhkRagdollConstraint>();
  constraint->bodies = {old_shapes[0], old_shapes[1]};

  // Each row gives the state expected after the throw. In the list case, index 0 sets the first
  // entry to the box, index 1 finds a node and empties the second, and the third keeps its old
  // shape because resolving stopped. The refs leave out empty entries and weak links.
  const struct {
    std::string name;
    BlockRef<NiObject> block;
    std::vector<BlockRef<NiObject>> blocks;  // By index.
    LinkQueue links;
    std::vector<NiObject*> targets;
    std::vector<BlockRef<NiObject>> refs;
  } cases[] = {
      {"a link", modifier(), {system, floats}, {0, 1}, {system, nullptr}, {}},
      {"a weak link", modifier(), {node, floats}, {0, 1}, {nullptr, old_colors}, {old_colors}},
      {"an entry of a list",
       list,
       {box, node},
       {0, 1, 0},
       {box, nullptr, old_shapes[2]},
       {box, old_shapes[2]}},
      {"an entry of a list of weak links", constraint, {body, node}, {0, 1}, {body, nullptr}, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_THAT([&] { Relink(*test.block, test.blocks, test.links); },
                Refuses("Link could not be cast to required type during file read. This NIF file "
                        "may be invalid or improperly understood."));
    EXPECT_EQ(Targets(*test.block), test.targets);
    EXPECT_EQ(test.block->ListRefs(), test.refs);
  }
}

}  // namespace

}  // namespace nif
