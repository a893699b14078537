// Collision shapes that wrap or gather others, and the packed mesh.
#pragma once

#include <cstdint>
#include <vector>

#include "nif/core/math.h"
#include "nif/havok/base.h"

namespace nif {

// Holds shapes that build on other shapes, and the packed triangle mesh. A transform shape wraps
// the one that it inherits from bhkEntity and sets with AssignShape, while the others declare
// links of their own. Those links are counted, so a shape keeps alive what it wraps and is written
// along with it.
struct bhkTransformShape : Block<bhkTransformShape, bhkEntity, "bhkTransformShape"> {
  void Fields(FieldWalk& f);

  float unknown_float_1 = 0;
  float unknown_float_2 = 0;
  float unknown_float_3 = 0;
  Mat44f transform;
};

struct bhkConvexTransformShape
    : Block<bhkConvexTransformShape, bhkTransformShape, "bhkConvexTransformShape"> {};

struct bhkMoppBvTreeShape : Block<bhkMoppBvTreeShape, bhkShape, "bhkMoppBvTreeShape"> {
  void Fields(FieldWalk& f);

  BlockRef<bhkShape> shape;
  std::uint32_t material = 0;
  FixedArray<8, std::uint8_t> unknown_bytes_1;
  float unknown_float = 0;
  std::vector<std::uint8_t> unknown_bytes_2;
  Vec3f unknown_vector;
  float unknown_float_2 = 0;
};

// Adds no fields. It derives from bhkShape, so a link to a shape also takes a collection.
struct AbhkShapeCollection : AbstractBlock<AbhkShapeCollection, bhkShape, "AbhkShapeCollection"> {};

struct bhkListShape : Block<bhkListShape, AbhkShapeCollection, "bhkListShape"> {
  void Fields(FieldWalk& f);

  std::vector<BlockRef<bhkShape>> sub_shapes;
  std::uint32_t material = 0;
  FixedArray<6, float> unknown_floats;
  // Has a count of its own in the file; nothing here ties its length to that of sub_shapes.
  std::vector<std::uint32_t> unknown_ints;
};

// A plain record, not a block: it lies inside the list of its owner and has no block number.
struct PackedTriangle {
  void Fields(FieldWalk& f);

  Triangle triangle;
  std::uint16_t unknown_short = 0;
  // Stored as given, so whoever moves a vertex or changes the triangle must also renew it.
  Vec3f normal;
};

struct hkPackedNiTriStripsData
    : Block<hkPackedNiTriStripsData, AbhkShapeCollection, "hkPackedNiTriStripsData"> {
  void Fields(FieldWalk& f);

  std::vector<PackedTriangle> triangles;
  std::vector<Vec3f> vertices;
};

struct bhkPackedNiTriStripsShape
    : Block<bhkPackedNiTriStripsShape, AbhkShapeCollection, "bhkPackedNiTriStripsShape"> {
  void Fields(FieldWalk& f);

  std::vector<FixedArray<3, std::uint32_t>> subparts;
  FixedArray<9, float> unknown_floats;
  float scale = 1;
  FixedArray<3, float> unknown_floats_2;
  BlockRef<hkPackedNiTriStripsData> data;
};

}  // namespace nif
