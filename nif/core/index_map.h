// A set of objects, known by address and numbered in the order they were added.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nif {

// What a file stores for a link to nothing, and what IndexMap answers for a stranger.
inline constexpr std::uint32_t kNoIndex = 0xFFFFFFFF;

// Open addressing over one array of indices: numbering is much of the cost of writing a scene, and
// std::unordered_map would allocate once for every block.
template <class T>
class IndexMap {
 public:
  // Gives `key` the next index unless it has one. True if it was new.
  bool Add(const T* key) {
    if (keys_.size() >= slots_.size() / 2) Grow();
    std::uint32_t& slot = slots_[SlotOf(key)];
    if (slot != kNoIndex) return false;
    slot = static_cast<std::uint32_t>(keys_.size());
    keys_.push_back(key);
    return true;
  }

  std::uint32_t IndexOf(const T* key) const {
    return slots_.empty() ? kNoIndex : slots_[SlotOf(key)];
  }
  bool Contains(const T* key) const { return IndexOf(key) != kNoIndex; }

  // By index.
  const std::vector<const T*>& Keys() const { return keys_; }

 private:
  // The slot that holds `key`, or the free one where it would go.
  std::size_t SlotOf(const T* key) const {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    const std::size_t mask = slots_.size() - 1;
    auto slot =
        static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(key) * kGoldenRatio >> 32) & mask;
    while (slots_[slot] != kNoIndex && keys_[slots_[slot]] != key) slot = (slot + 1) & mask;
    return slot;
  }

  void Grow() {
    slots_.assign(slots_.empty() ? 16 : slots_.size() * 4, kNoIndex);
    for (std::uint32_t i = 0; i < keys_.size(); ++i) slots_[SlotOf(keys_[i])] = i;
  }

  std::vector<const T*> keys_;
  std::vector<std::uint32_t> slots_;
};

}  // namespace nif
