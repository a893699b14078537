/*
 * Checks the searches by type, the map of nodes by name and MergeTrees on small trees built with
 * Named. Share puts a block under a further node, which makes shared children and rings possible,
 * and Outline turns a node and its direct children into one line that can be compared after a
 * merge.
 */
#include <algorithm>

#include "tests/nif/support.h"

namespace nif {
namespace {

// The names of a node and of its children.
std::string Outline(const BlockRef<NiNode>& root) {
  std::string outline = root->FetchName();
  for (NiAVObject* child : root->FetchChildren()) {
    // A shared child knows only one parent, so Outline suits nodes that are the current parent of
    // all their children.
    EXPECT_EQ(child->FetchParent(), root);
    outline += ' ' + child->FetchName();
  }
  return outline;
}

// A file may list a child under any number of nodes.
void Share(NiNode* node, const BlockRef<NiAVObject>& child) {
  // With its parent cleared first, the child stays in the list of the node that held it before.
  child->AssignParent(nullptr);
  node->AppendChild(child);
}

TEST(Tree, SearchesGoByExactTypeAndListABlockOnceForEachPath) {
  const Blocks ring{{New<NiBillboardNode>()}};
  const auto root = ring.As<NiNode>(0);
  const auto node = Named("node", root);
  const auto shared = New<NiTriShapeData>();
  const auto single = New<NiTriShapeData>();
  for (const auto& data : {shared, single, shared}) Named<NiTriShape>("", node)->AssignData(data);
  // This closes a ring, so the searches below must stop at blocks they are already inside. The
  // root is kept in Blocks for the same reason.
  Share(node, root);

  // The root is a NiBillboardNode, so it does not count as a NiNode, although it derives from one.
  EXPECT_EQ(FindFirstOfType(root, NiNode::StaticType()), node);
  EXPECT_EQ(FindFirstOfType(root, NiTriShapeData::StaticType()), shared);
  EXPECT_FALSE(FindFirstOfType(root, NiAVObject::StaticType()));
  const auto found = FindAllOfType(root, NiTriShapeData::StaticType());
  EXPECT_THAT(found, testing::UnorderedElementsAre(shared, shared, single));
  EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
}

TEST(Tree, OfNodesWithOneNameTheLastMetRemains) {
  const auto root = Named("twice");
  const auto shared = Named("name", root);
  const auto child = Named("twice", root);
  Named("name", child);
  Named<NiTriShape>("shape", root);
  Share(root, shared);

  std::map<std::string, BlockRef<NiAVObject>> nodes;
  MapNodesByName(nodes, root);
  // The walk meets twice (root), name (shared), twice (child), name (the child's own) and then
  // shared again, which therefore wins. The shape is left out because it is not a node.
  EXPECT_THAT(nodes, ElementsAre(testing::Pair("name", shared), testing::Pair("twice", child)));
}

TEST(Tree, NodesSharedAlongCountlessPathsAreNoTrouble) {
  const auto root = Named("root");
  BlockRef<NiNode> leaf = root;
  for (int i = 0; i < 100; ++i) {
    const auto next = Named(std::to_string(i), leaf);
    // Each node now lists the next one twice, which makes 2 to the power of 100 paths to the leaf,
    // far too many to follow one by one.
    Share(leaf, next);
    leaf = next;
  }
  const auto skin = New<NiSkinInstance>();
  skin->Bind(root, {leaf});
  Named<NiTriShape>("shape", leaf)->AssignSkinInstance(skin);

  const auto read = Read(Write(root));
  EXPECT_FALSE(FindFirstOfType(read[0], NiCamera::StaticType()));
  // The root and the 100 nodes below it.
  EXPECT_EQ(FindAllOfType(read[0], NiNode::StaticType()).size(), 101);
  MergeTrees(root, read.As<NiNode>(0));
  // Only nodes are matched by name, so the shape that was read joins the one already there.
  EXPECT_EQ(Outline(leaf), "99 shape shape");
}

TEST(Tree, MergingMovesWhatHasNoMatchToTheNodeOfItsParentsName) {
  const auto target = Named("root");
  const auto target_arm = Named("arm", target);
  const auto source = Named("root");
  const auto source_arm = Named("arm", source);
  const auto hand = Named("hand", source_arm);
  Named("finger", hand);
  Named<NiTriShape>("hat", source);

  // Root and arm have namesakes and stay in the source. Hand has none and moves with its finger to
  // the target's arm.
  MergeTrees(target, source);
  EXPECT_EQ(Outline(target), "root arm hat");
  EXPECT_EQ(Outline(target_arm), "arm hand");
  EXPECT_EQ(Outline(hand), "hand finger");
  EXPECT_EQ(Outline(source), "root arm");
  EXPECT_EQ(Outline(source_arm), "arm");
}

TEST(Tree, MergingAnUnknownRootGoesToTheTargetButNeverMakesARing) {
  const auto source = Named("source");
  const auto target = Named("target", source);
  Named("sibling", source);
  // The source's root has no namesake in the target, but it holds the target itself, so moving it
  // there would make a ring. Its other child moves instead.
  MergeTrees(target, source);
  MergeTrees(target, Named<NiTriShape>("shape"));
  EXPECT_EQ(Outline(target), "target sibling shape");
  EXPECT_EQ(Outline(source), "source target");
}

}  // namespace

}  // namespace nif
