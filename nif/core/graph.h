// Walks over linked blocks that use no recursion, because a file may chain blocks to any depth.
#pragma once

#include <vector>

#include "nif/core/object.h"

namespace nif {

// `first`, `next(first)` and so on, until a null or until the chain meets itself.
template <class T, class Next>
std::vector<T*> FollowChain(T* first, Next next) {
  std::vector<T*> chain;
  IndexMap<T> seen;
  for (T* link = first; link != nullptr && seen.Add(link); link = next(*link))
    chain.push_back(link);
  return chain;
}

// Calls `enter(block, onward)` on `start` and, depth first and in order, on all that each call puts
// into `onward`. Where it returns true, `leave(block)` follows once those are done. A block is
// entered as often as it is reached: it is for `enter` to go no further from one it has seen.
template <class Enter, class Leave>
void WalkDepthFirst(NiObject& start, Enter enter, Leave leave) {
  struct Step {
    NiObject* block;
    bool leaving;
  };
  std::vector<Step> steps{{&start, false}};
  std::vector<NiObject*> onward;
  while (!steps.empty()) {
    const Step step = steps.back();
    steps.pop_back();
    if (step.leaving) {
      leave(*step.block);
      continue;
    }
    if (enter(*step.block, onward)) steps.push_back({step.block, true});
    for (; !onward.empty(); onward.pop_back()) steps.push_back({onward.back(), false});
  }
}

// Calls `visit(block, onward)` in the same order, once for each block that is not yet in `seen`.
template <class Visit>
void VisitEachOnce(NiObject& start, BlockIndexMap& seen, Visit visit) {
  const auto enter = [&](NiObject& block, std::vector<NiObject*>& onward) {
    if (seen.Add(&block)) visit(block, onward);
    return false;
  };
  WalkDepthFirst(start, enter, [](NiObject&) {});
}

}  // namespace nif
