// Walks over linked blocks that use no recursion, because a file may chain blocks to any depth.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "nif/core/object.h"

namespace nif {

// Asks for a block some time before it is walked. A large scene does not fit in the processor's
// cache, and its blocks are not visited in the order they lie in memory.
inline void Prefetch([[maybe_unused]] const NiObject* block) {
#ifdef __GNUC__
  constexpr std::uintptr_t kCacheLine = 64;
  constexpr std::uintptr_t kSizeOfANode = 6 * kCacheLine;
  // As a number, because the block may be smaller than that.
  const auto address = reinterpret_cast<std::uintptr_t>(block);
  for (std::uintptr_t offset = 0; offset < kSizeOfANode; offset += kCacheLine) {
    __builtin_prefetch(reinterpret_cast<const void*>(address + offset));
  }
#endif
}

// Calls `visit(block)` on each in order, fetching ahead.
template <class Pointer, class Visit>
void ForEachBlock(const std::vector<Pointer>& blocks, Visit visit) {
  constexpr std::size_t kAhead = 16;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (i + kAhead < blocks.size()) Prefetch(blocks[i + kAhead]);
    visit(*blocks[i]);
  }
}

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
    for (; !onward.empty(); onward.pop_back()) {
      Prefetch(onward.back());
      steps.push_back({onward.back(), false});
    }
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
