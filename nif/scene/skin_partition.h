// A skinned mesh cut into pieces that each need only a few bones.
#pragma once

#include <cstdint>
#include <vector>

#include "nif/core/math.h"
#include "nif/core/object.h"

namespace nif {

// `vertex_weights` and `bone_indices` have a row for each entry of `vertex_map`, all of one length.
// From 10.1.0.0 a list is stored only if its flag is set.
struct SkinPartitionBlock {
  void Fields(FieldWalk& f);

  // Modulo 65536.
  std::uint16_t TriangleCount() const;

  std::vector<std::uint16_t> bones;
  bool has_vertex_map = false;
  std::vector<std::uint16_t> vertex_map;
  bool has_vertex_weights = false;
  std::vector<std::vector<float>> vertex_weights;
  std::vector<std::uint16_t> strip_lengths;  // Count only while `strips` is empty.
  bool has_strips = false;
  std::vector<std::vector<std::uint16_t>> strips;
  std::vector<Triangle> triangles;  // Stored only where there are no strips.
  bool has_bone_indices = false;
  std::vector<std::vector<std::uint8_t>> bone_indices;
};

struct NiSkinPartition : Block<NiSkinPartition, NiObject, "NiSkinPartition"> {
  void Fields(FieldWalk& f);

  std::vector<SkinPartitionBlock> partitions;
};

}  // namespace nif
