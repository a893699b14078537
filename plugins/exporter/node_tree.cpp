#include "plugins/exporter/node_tree.h"

#include <cmath>
#include <cstddef>
#include <unordered_set>
#include <utility>
#include <vector>

#include "plugins/exporter/host_values.h"

namespace exporter {
namespace {

using host::INode;
using host::Matrix3;

struct TreeEntry {
  INode* node;
  std::size_t parent;  // The root is its own.
};

// A block that takes children, and the way from the world into its space.
struct Frame {
  nif::NiNode* block = nullptr;
  Matrix3 from_world;
};

// Depth first, so a parent stands before its children.
std::vector<TreeEntry> ListNodes(INode& root) {
  std::vector<TreeEntry> entries;
  std::vector<TreeEntry> pending{{&root, 0}};
  while (!pending.empty()) {
    INode& node = *entries.emplace_back(pending.back()).node;
    pending.pop_back();
    for (int i = node.NumberOfChildren(); i-- > 0;) {
      pending.push_back({node.GetChildNode(i), entries.size() - 1});
    }
  }
  return entries;
}

// Relative to the block that the node's is attached to, which need not be its host parent's.
Matrix3 NodeTransform(INode& node, const Frame& parent) {
  return node.GetObjTMAfterWSM(kTime) * parent.from_world;
}

// Scale and shear stay in the rotation: the block's own scale is a single number.
nif::NiNode& MakeNode(INode& node, const Frame& parent) {
  const Matrix3 m = NodeTransform(node, parent);
  const nif::BlockRef block = nif::MakeBlock<nif::NiNode>();
  block->AssignName(node.GetName());
  block->AssignRotation({m[0].x, m[0].y, m[0].z, m[1].x, m[1].y, m[1].z, m[2].x, m[2].y, m[2].z});
  block->AssignTranslation(ToVec3f(m[3]));
  parent.block->AppendChild(block);
  return *block;
}

// Asks the product and not the determinant, which rounding leaves a little off 0 when a flat
// transform is also turned.
bool Undoes(const Matrix3& inverse, const Matrix3& transform) {
  constexpr float kTolerance = 1e-3F;
  const Matrix3 product = inverse * transform;
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const float error = ToVec3f(product[axis] - Matrix3()[axis]).Length();
    if (std::isnan(error) || error > kTolerance) return false;
  }
  return true;
}

// Returns the frame for the node's children. No transform can place a child within a block that is
// scaled flat, so the children of such a node go beside it.
Frame ExportNode(INode& node, const Frame& parent, const TreePass& pass) {
  const bool has_content = pass.has_content(node);
  if (!has_content && !pass.keeps(node)) return parent;

  const Matrix3 to_world = node.GetObjTMAfterWSM(kTime);
  Frame own{&MakeNode(node, parent), to_world};
  if (has_content) pass.export_content(node, *own.block);

  own.from_world.Invert();
  return Undoes(own.from_world, to_world) ? own : parent;
}

}  // namespace

NodeTest HeadsGroupWith(const NodeTest& has_content, INode& root) {
  const std::vector<TreeEntry> entries = ListNodes(root);
  std::unordered_set<const INode*> above_content;
  for (std::size_t i = entries.size() - 1; i > 0; --i) {
    const auto [node, parent] = entries[i];
    if (above_content.contains(node) || has_content(*node))
      above_content.insert(entries[parent].node);
  }
  return [above = std::move(above_content)](INode& node) {
    return node.IsGroupHead() && above.contains(&node);
  };
}

void ExportTree(const ExportContext& context, const TreePass& pass) {
  const std::vector<TreeEntry> entries = ListNodes(*context.scene.GetRootNode());
  std::vector<Frame> frames(entries.size());  // A skipped node's stays without a block.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Frame parent = i == 0 ? Frame{context.root, {}} : frames[entries[i].parent];
    if (parent.block == nullptr || pass.skips(*entries[i].node)) continue;
    frames[i] = ExportNode(*entries[i].node, parent, pass);
  }
}

}  // namespace exporter
