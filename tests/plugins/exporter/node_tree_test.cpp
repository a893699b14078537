/*
 * Builds small scenes, exports them and checks which nodes reach the file, under which parent and
 * in what place. A test can change the scene or the settings and export again, since each export
 * call writes and reads the file anew. ExportOutline checks the structure, and ExpectHostPlacement
 * then compares positions in the tree that was just read.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "plugins/common/user_props.h"
#include "tests/plugins/exporter/export_fixture.h"

namespace exporter {
namespace {

using host::Matrix3;
using host::Node;
using host::ScaleMatrix;
using host::TransMatrix;

using NodeTree = ExportTest;

// A turn about a slanted axis, whose elements no float holds exactly, and a move.
const Matrix3 kAskew{{2 / 3.0F, 2 / 3.0F, -1 / 3.0F},
                     {-1 / 3.0F, 2 / 3.0F, 2 / 3.0F},
                     {2 / 3.0F, -1 / 3.0F, 2 / 3.0F},
                     {5, 6, 7}};

// Hidden takes Shown with it, yet Group stays although nothing is left in it. What counts is that
// it has a child in the host: Empty Group has none and appears in neither outline. Lost is missing
// even from the second one, because nothing below a collision mesh is exported.
TEST_F(NodeTree, ASkippedNodeTakesItsSubtreeButStillKeepsItsGroup) {
  Node& group = scene.Add(scene.Root(), "Group");
  group.group_head = true;
  Node& hidden = AddBox(group, "Hidden");
  hidden.hidden = true;
  AddBox(hidden, "Shown");
  Node& marked = AddBox(scene.Root(), "Marked");
  plugins::SetCollisionMesh(&marked, true);
  AddBox(marked, "Lost");
  scene.Add(scene.Root(), "Empty Group").group_head = true;

  EXPECT_EQ(ExportOutline(), "Group() Marked(!)");
  settings.includeHidden = true;
  EXPECT_EQ(ExportOutline(), "Group(Hidden(# Shown(#))) Marked(!)");
}

TEST_F(NodeTree, TheSelectionIsExportedThoughTheRootIsNotInIt) {
  AddBox(scene.Root(), "Picked").selected = true;
  // An unselected node cuts off its subtree, so Picked Below is not in the outline in spite of its
  // own flag.
  AddBox(AddBox(scene.Root(), "Other"), "Picked Below").selected = true;
  // Collision meshes are exported without being selected.
  plugins::SetCollisionMesh(&AddBox(scene.Root(), "Marked"), true);
  settings.exportSelected = true;
  EXPECT_EQ(ExportOutline(), "Picked(#) Marked(!)");

  scene.Root().hidden = true;
  EXPECT_EQ(ExportError(), "Unknown error.");
}

TEST_F(NodeTree, AnOrdinaryChildIsPlacedExactlyAsWithinItsHostParent) {
  Node& child = AddBox(AddBox(scene.Root(), "Parent", kAskew), "Child", kAskew);
  // Rows are multiplied from the left, so the child's matrix times the inverse of its parent's
  // gives the local one. The comparison below is exact: with the rounded elements of kAskew,
  // another order of operations could differ in the last bit.
  Matrix3 into_parent = child.GetParentTM(0);
  into_parent.Invert();
  const Matrix3 expected = child.GetObjTMAfterWSM(0) * into_parent;

  Export();
  const nif::Mat44f local = Block("Child").FetchLocalTransform();
  for (std::size_t row = 0; row < 4; ++row) {
    EXPECT_EQ((host::Point3{local[row][0], local[row][1], local[row][2]}), expected[row]);
  }
}

TEST_F(NodeTree, ChildrenOfADummyOrOfAPivotOffsetLandInPlace) {
  // The dummy is not written, so Offset has to absorb its transform.
  Node& dummy = scene.Add(scene.Root(), "Dummy", host::MakeMeshlessObject(), kAskew);
  Node& offset = AddBox(dummy, "Offset", ScaleMatrix({1, 2, 3}) * kAskew);
  // A pivot offset moves the node's own object but not its children, so Child must not inherit it.
  offset.pivot_offset = kAskew;
  AddBox(offset, "Child", TransMatrix({1, 2, 3}));
  plugins::SetCollisionMesh(&AddBox(offset, "Marked", kAskew), true);

  EXPECT_EQ(ExportOutline(), "Offset(# Child(#)) Marked(!)");
  ExpectHostPlacement();
}

// A flat transform has no inverse, so a child's place can't be expressed relative to it. The child
// goes to the nearest parent that allows it, here Top.
TEST_F(NodeTree, ChildrenOfAFlatNodeGoBesideIt) {
  Node& top = AddBox(scene.Root(), "Top", kAskew);
  Node& flat = AddBox(top, "Flat");
  AddBox(flat, "Child");
  for (const Matrix3& transform :
       {ScaleMatrix({0, 0, 0}), kAskew * ScaleMatrix({1, 1, 0}) * kAskew}) {
    flat.transform = transform;
    EXPECT_EQ(ExportOutline(), "Top(# Flat(#) Child(#))");
    ExpectHostPlacement();
  }

  // Thin is not flat: a scale of 1e-6 can still be inverted, so Child stays below.
  flat.transform = ScaleMatrix({1, 1, 1e-6F}) * kAskew;
  EXPECT_EQ(ExportOutline(), "Top(# Flat(# Child(#)))");
}

// One recursive call per level could exhaust the stack, and a walk to the root from every node
// would take some 5 billion steps. Each group moves by 1, so the leaf ends at x = 100000, which a
// float holds exactly.
TEST_F(NodeTree, DeepGroupsCostNeitherStackNorQuadraticTime) {
  constexpr int kDepth = 100'000;
  Node* node = &scene.Root();
  for (int i = 0; i < kDepth; ++i) {
    node = &scene.Add(*node, "Group", nullptr, TransMatrix({1, 0, 0}));
    node->group_head = true;
  }
  AddBox(*node, "Leaf");
  Export();
  EXPECT_EQ(Block("Leaf").FetchWorldTransform().TranslationPart(), nif::Vec3f(kDepth, 0, 0));
}

TEST_F(NodeTree, GeometryWithoutAMeshFailsTheExportUnlessItIsCollision) {
  Node& node = scene.Add(scene.Root(), "Odd", host::MakeMeshlessObject(host::kGeometrySuperClass));
  // The temporary stream closes the file at the end of this statement. The 3 bytes still being
  // there after the failure shows that a failed export leaves the old file alone.
  std::ofstream(path) << "old";
  EXPECT_EQ(ExportError(), "Unknown error.");
  EXPECT_EQ(std::filesystem::file_size(path), 3U);

  plugins::SetCollisionMesh(&node, true);
  // The list copies the node's object before the loop replaces it.
  for (const auto& object : {std::shared_ptr(node.object), host::MakeMeshlessObject(), {}}) {
    node.object = object;
    Export();
    EXPECT_THAT(Dumped(First<nif::bhkRigidBody>(*root), "Shape"), testing::ElementsAre("NULL"));
  }
}

TEST_F(NodeTree, AFileThatCannotBeWrittenIsAFailure) {
  // Turns the file name into a directory that does not exist.
  path /= "in-no-directory.nif";
  EXPECT_THAT(ExportError(), testing::HasSubstr("in-no-directory.nif"));
}

}  // namespace
}  // namespace exporter
