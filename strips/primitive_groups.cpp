/*
 * Wraps the generator's strips in groups of type kStrip and, as a separate step, renumbers the
 * vertices of finished groups through one table that all the groups share.
 */
#include "strips/primitive_groups.h"

#include <optional>
#include <utility>

namespace strips {

std::vector<PrimitiveGroup> GenerateStrips(std::span<const Index> triangles,
                                           const StripSettings& settings) {
  std::vector<Indices> strips;
  if (!settings.stitch) {
    strips = MakeStrips(triangles, settings.cache_size);
  } else if (Indices strip = MakeStitchedStrip(triangles, settings.cache_size); !strip.empty()) {
    strips.push_back(std::move(strip));
  }

  std::vector<PrimitiveGroup> groups;
  groups.reserve(strips.size());
  for (Indices& strip : strips) groups.push_back({PrimitiveType::kStrip, std::move(strip)});
  return groups;
}

std::vector<PrimitiveGroup> RemapIndices(std::vector<PrimitiveGroup> groups,
                                         std::size_t vertex_count) {
  std::vector<std::optional<Index>> numbers(vertex_count);
  Index next = 0;
  for (PrimitiveGroup& group : groups) {
    for (Index& index : group.indices) {
      std::optional<Index>& number = numbers.at(index);
      // The first use of a vertex takes the next number and later uses repeat it, so the indices
      // 7, 3, 7 become 0, 1, 0.
      if (!number) number = next++;
      index = *number;
    }
  }
  return groups;
}

}  // namespace strips
