// Strips for meshes that are drawn: stitched on request, with vertices renumbered in order of use.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "strips/generator.h"

namespace strips {

enum class PrimitiveType { kList = 0, kStrip = 1, kFan = 2 };

struct PrimitiveGroup {
  PrimitiveType type = PrimitiveType::kStrip;
  Indices indices;
};

struct StripSettings {
  std::size_t cache_size = kDefaultCacheSize;
  bool stitch = true;
};

// Covers `triangles` (three indices each) with groups of type kStrip: a single one when stitching,
// and none if every triangle is degenerate.
std::vector<PrimitiveGroup> GenerateStrips(std::span<const Index> triangles,
                                           const StripSettings& settings);

// The same groups with their vertices numbered from 0 in order of first use. Throws
// std::out_of_range for an index that is not below `vertex_count`.
std::vector<PrimitiveGroup> RemapIndices(std::vector<PrimitiveGroup> groups,
                                         std::size_t vertex_count);

}  // namespace strips
