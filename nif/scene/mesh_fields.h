// Runs of fields that geometry data and skin partitions have in common.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "nif/core/field_walk.h"

namespace nif {

// Walks the flag of `list`, then calls `walk_list` if the list is there. Old versions store the
// list always and the flag never, so reading one sets the flag: without it the list would be lost
// when the block is written at a newer version.
template <class T, class WalkList>
void FlaggedInNewVersions(FieldWalk& f, std::string_view flag_label, bool& flag,
                          const std::vector<T>& list, WalkList walk_list) {
  f.Field(flag_label, flag, Since(k10_1_0_0));
  if (f.Covers(Until(k10_0_1_2))) {
    walk_list();
    if (f.Reading()) flag = !list.empty();
  } else if (flag && f.Covers(Since(k10_1_0_0))) {
    walk_list();
  }
}

// The lengths of the strips. A file may give lengths and no strips, and then `as_read` stands.
inline std::vector<std::uint16_t> StripLengths(
    const std::vector<std::vector<std::uint16_t>>& strips,
    const std::vector<std::uint16_t>& as_read) {
  if (strips.empty()) return as_read;
  std::vector<std::uint16_t> lengths;
  lengths.reserve(strips.size());
  for (const auto& strip : strips) lengths.push_back(static_cast<std::uint16_t>(strip.size()));
  return lengths;
}

// The lengths, the flag and the strips, under a count of `StripLengths(strips, as_read)`.
inline void StripFields(FieldWalk& f, const ListCount& count, std::vector<std::uint16_t>& as_read,
                        std::string_view flag_label, bool& flag, std::string_view label,
                        std::vector<std::vector<std::uint16_t>>& strips) {
  std::vector<std::uint16_t> lengths = StripLengths(strips, as_read);
  f.List("Strip Lengths", lengths, count);
  if (f.Reading()) as_read = lengths;
  FlaggedInNewVersions(f, flag_label, flag, strips, [&] {
    f.Rows(label, strips, count,
           [&](std::size_t i) { return ListCount::Of("Strip Lengths", lengths[i]); });
  });
}

}  // namespace nif
