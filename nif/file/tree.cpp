#include "nif/file/tree.h"

#include <algorithm>
#include <cstddef>

#include "nif/core/field_walk.h"
#include "nif/core/graph.h"

namespace nif {
namespace {

// The blocks that can be reached from one, with their links. They are listed once, since listing
// takes as long as a block has fields.
class Graph {
 public:
  explicit Graph(NiObject& start) {
    VisitEachOnce(start, indices_, [&](NiObject& block, std::vector<NiObject*>& onward) {
      FieldWalk::AppendRefs(block, onward);
      blocks_.push_back(&block);
      links_.push_back(onward);
      link_count_ += onward.size();
    });
  }

  const std::vector<NiObject*>& Blocks() const { return blocks_; }

  // For each block, the paths to it that pass no block twice; or 1, if there are too many to walk.
  std::vector<std::size_t> CountPaths() const {
    constexpr std::size_t kFreeSteps = 1 << 21;
    constexpr std::size_t kStepsPerLink = 8;
    const std::size_t most_steps = kFreeSteps + kStepsPerLink * link_count_;

    std::size_t steps = 0;
    std::vector<std::size_t> paths(blocks_.size());
    std::vector<bool> on_path(blocks_.size());
    const auto enter = [&](NiObject& block, std::vector<NiObject*>& onward) {
      const std::uint32_t index = indices_.IndexOf(&block);
      if (on_path[index] || (steps += links_[index].size()) > most_steps) return false;
      on_path[index] = true;
      ++paths[index];
      onward = links_[index];
      return true;
    };
    WalkDepthFirst(*blocks_.front(), enter,
                   [&](NiObject& block) { on_path[indices_.IndexOf(&block)] = false; });
    if (steps > most_steps) std::fill(paths.begin(), paths.end(), 1);
    return paths;
  }

 private:
  BlockIndexMap indices_;
  std::vector<NiObject*> blocks_;
  std::vector<std::vector<NiObject*>> links_;
  std::size_t link_count_ = 0;
};

struct Move {
  BlockRef<NiAVObject> object;
  BlockRef<NiNode> from;
  BlockRef<NiNode> to;
};

std::vector<Move> PlanMerge(const BlockRef<NiNode>& target, NiAVObject& source) {
  std::map<std::string, BlockRef<NiAVObject>> target_nodes;
  MapNodesByName(target_nodes, target);
  const auto match = [&](const NiAVObject& object) {
    const auto found = target_nodes.find(object.FetchName());
    return found != target_nodes.end() ? PointerCast<NiNode>(found->second) : nullptr;
  };

  // The target may lie within the source, and must not be moved below itself.
  BlockIndexMap fixed;
  for (const NiNode* node = target; node != nullptr && fixed.Add(node);) node = node->Parent();

  std::vector<Move> moves;
  const auto plan = [&](NiAVObject& object, NiNode* to) {
    if (fixed.Add(&object))
      moves.push_back({&object, object.Parent(), to != nullptr ? to : target.Get()});
  };
  BlockIndexMap seen;
  VisitEachOnce(source, seen, [&](NiObject& block, std::vector<NiObject*>& onward) {
    auto& object = static_cast<NiAVObject&>(block);
    const auto* node = PointerCast<NiNode>(&object);
    if (match(object) != nullptr) {
      if (node != nullptr) AppendChildren(*node, onward);
    } else if (const NiNode* parent = object.Parent()) {
      plan(object, match(*parent));
    } else if (node != nullptr) {
      for (NiAVObject* child : node->FetchChildren()) plan(*child, target);
    } else {
      plan(object, target);
    }
  });
  return moves;
}

// A file may list one child twice, or under two nodes, and AppendChild would refuse the second.
void Adopt(NiNode& node, const BlockRef<NiAVObject>& child) {
  child->AssignParent(nullptr);
  node.AppendChild(child);
}

// Not by RemoveChild, which takes every new node for a bone and searches the list for each child.
void Detach(NiNode& node, const BlockIndexMap& leaving) {
  const std::vector<BlockRef<NiAVObject>> children = node.FetchChildren();
  node.ClearChildren();
  for (const BlockRef<NiAVObject>& child : children) {
    if (!leaving.Contains(child)) Adopt(node, child);
  }
}

}  // namespace

BlockRef<NiObject> FindFirstOfType(const BlockRef<NiObject>& start, const BlockType& type) {
  if (!start) return nullptr;
  NiObject* found = nullptr;
  BlockIndexMap seen;
  VisitEachOnce(*start, seen, [&](NiObject& block, std::vector<NiObject*>& onward) {
    if (found == nullptr && block.IsExactly(type)) found = &block;
    if (found == nullptr) FieldWalk::AppendRefs(block, onward);
  });
  return found;
}

std::vector<BlockRef<NiObject>> FindAllOfType(const BlockRef<NiObject>& start,
                                              const BlockType& type) {
  if (!start) return {};
  const Graph graph(*start);
  const std::vector<std::size_t> paths = graph.CountPaths();
  std::map<NiObject*, std::size_t> matches;
  std::size_t total = 0;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (graph.Blocks()[i]->IsExactly(type)) total += matches[graph.Blocks()[i]] = paths[i];
  }
  std::vector<BlockRef<NiObject>> found;
  found.reserve(total);
  for (const auto& [block, count] : matches) found.insert(found.end(), count, block);
  return found;
}

// A shared node is met many times, and its last meeting decides. Walked backwards that is the
// first, so each node needs visiting only once.
void MapNodesByName(std::map<std::string, BlockRef<NiAVObject>>& nodes,
                    const BlockRef<NiNode>& root) {
  if (!root) return;
  BlockIndexMap seen;
  const auto enter = [&](NiObject& block, std::vector<NiObject*>& onward) {
    const auto* node = PointerCast<NiNode>(&block);
    if (node == nullptr || !seen.Add(node)) return false;
    AppendChildren(*node, onward);
    std::reverse(onward.begin(), onward.end());
    return true;
  };
  std::vector<NiNode*> backwards;
  WalkDepthFirst(*root, enter,
                 [&](NiObject& node) { backwards.push_back(static_cast<NiNode*>(&node)); });
  std::for_each(backwards.rbegin(), backwards.rend(),
                [&](NiNode* node) { nodes[node->FetchName()] = node; });
}

void MergeTrees(const BlockRef<NiNode>& target, const BlockRef<NiAVObject>& source) {
  if (!target || !source) return;
  const std::vector<Move> moves = PlanMerge(target, *source);
  BlockIndexMap leaving;
  for (const Move& move : moves) leaving.Add(move.object);
  BlockIndexMap left;
  for (const Move& move : moves) {
    if (move.from && left.Add(move.from)) Detach(*move.from, leaving);
  }
  for (const Move& move : moves) Adopt(*move.to, move.object);
}

}  // namespace nif
