#include "plugins/exporter/node_tree.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "plugins/exporter/host_values.h"

namespace exporter {
namespace {

using host::INode;
using host::Matrix3;

struct TreeEntry {
  INode* node;
  std::size_t parent;  // The root is its own.
  bool has_content = false;
  bool content_below = false;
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

void FindContent(std::vector<TreeEntry>& entries, const TreePass& pass) {
  for (TreeEntry& entry : entries) entry.has_content = pass.has_content(*entry.node);
  for (std::size_t i = entries.size() - 1; i > 0; --i) {
    const TreeEntry& entry = entries[i];
    if (entry.has_content || entry.content_below) entries[entry.parent].content_below = true;
  }
}

// Scale and shear stay in the rotation: the block's own scale is a single number.
nif::NiNode& MakeNode(INode& node, const Matrix3& m, nif::NiNode& parent) {
  const nif::BlockRef block = nif::MakeBlock<nif::NiNode>();
  block->AssignName(node.GetName());
  block->AssignRotation({m[0].x, m[0].y, m[0].z, m[1].x, m[1].y, m[1].z, m[2].x, m[2].y, m[2].z});
  block->AssignTranslation(ToVec3f(m[3]));
  parent.AppendChild(block);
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
Frame ExportNode(const TreeEntry& entry, const Frame& parent, const TreePass& pass) {
  INode& node = *entry.node;
  if (!entry.has_content && !(entry.content_below && node.IsGroupHead())) return parent;

  const Matrix3 to_world = node.GetObjTMAfterWSM(kTime);
  Frame own{&MakeNode(node, to_world * parent.from_world, *parent.block), to_world};
  if (entry.has_content) pass.export_content(node, *own.block);

  own.from_world.Invert();
  return Undoes(own.from_world, to_world) ? own : parent;
}

}  // namespace

void ExportTree(const ExportContext& context, const TreePass& pass) {
  std::vector<TreeEntry> entries = ListNodes(*context.scene.GetRootNode());
  FindContent(entries, pass);

  std::vector<Frame> frames(entries.size());  // A skipped node's stays without a block.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Frame parent = i == 0 ? Frame{context.root, {}} : frames[entries[i].parent];
    if (parent.block == nullptr || pass.skips(*entries[i].node)) continue;
    frames[i] = ExportNode(entries[i], parent, pass);
  }
}

}  // namespace exporter
