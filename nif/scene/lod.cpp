/*
 * Walks the level-of-detail fields in file order; in the node, the type just walked decides which
 * fields follow.
 */
#include "nif/scene/lod.h"

#include "nif/core/field_walk.h"

namespace nif {

void LODLevel::Fields(FieldWalk& f) {
  f.Field("Near Extent", near_extent);
  f.Field("Far Extent", far_extent);
}

void NiRangeLODData::Fields(FieldWalk& f) {
  f.Field("LOD Center", lod_center);
  f.Records("Num LOD Levels", lod_levels);
}

void NiScreenLODData::Fields(FieldWalk& f) {
  f.Field("Unknown Floats", unknown_floats);
  f.List("Unknown Count", "Unknown Floats 2", unknown_floats_2);
}

void NiLODNode::Fields(FieldWalk& f) {
  f.Field("LOD Type", lod_type);
  // The type has to be walked before this test, which uses its value. A type other than 0 or 1
  // adds no further fields.
  f.When(lod_type == 0, [&] {
    f.Field("LOD Center", lod_center);
    f.Records("Num LOD Levels", lod_levels);
  });
  f.When(lod_type == 1, [&] {
    f.Field("Unknown Short", unknown_short);
    f.Field("Range Data", range_data);
  });
}

}  // namespace nif
