// The level-of-detail node, and the blocks that hold its ranges.
#pragma once

#include <cstdint>
#include <vector>

#include "nif/scene/node.h"

namespace nif {

struct LODLevel {
  void Fields(FieldWalk& f);

  float near_extent = 0;
  float far_extent = 0;
};

// Holds the same centre and levels that a type 0 node keeps in itself, so that a type 1 node can
// link to them.
struct NiRangeLODData : Block<NiRangeLODData, NiObject, "NiRangeLODData"> {
  void Fields(FieldWalk& f);

  Vec3f lod_center;
  std::vector<LODLevel> lod_levels;
};

struct NiScreenLODData : Block<NiScreenLODData, NiObject, "NiScreenLODData"> {
  void Fields(FieldWalk& f);

  FixedArray<8, float> unknown_floats;
  // Has a count of its own in the file, unlike the fixed eight above.
  std::vector<float> unknown_floats_2;
};

struct NiLODNode : Block<NiLODNode, NiNode, "NiLODNode"> {
  void Fields(FieldWalk& f);

  // Chooses what is walked below; the fields of the other type keep what they held.
  std::uint32_t lod_type = 0;
  Vec3f lod_center;                     // Type 0.
  std::vector<LODLevel> lod_levels;     // Type 0.
  std::uint16_t unknown_short = 0;      // Type 1.
  BlockRef<NiRangeLODData> range_data;  // Type 1.
};

}  // namespace nif
