// The blocks from which controllers take one animated value.
#pragma once

#include <cstdint>

#include "nif/anim/keyed_data.h"
#include "nif/scene/node.h"

namespace nif {

// Holds the blocks that give a controller one value of a fixed type. The plain ones pair a value
// stored in the block with a BlockRef to a keyed data block of the same kind, so the keys live in
// a block of their own. Those derived from NiBlendInterpolator store a value or nothing more,
// except the path one, which also refers to keys. The types carry data and a Fields walk; no
// evaluation is done here.
struct NiInterpolator : AbstractBlock<NiInterpolator, NiObject, "NiInterpolator"> {};

struct NiBoolInterpolator : Block<NiBoolInterpolator, NiInterpolator, "NiBoolInterpolator"> {
  void Fields(FieldWalk& f);

  bool bool_value = false;
  BlockRef<NiBoolData> data;
};

// Refers to the same NiBoolData as NiBoolInterpolator, but keeps its value as a byte where that
// one has a bool.
struct NiBoolTimelineInterpolator
    : Block<NiBoolTimelineInterpolator, NiInterpolator, "NiBoolTimelineInterpolator"> {
  void Fields(FieldWalk& f);

  std::uint8_t bool_value = 0;
  BlockRef<NiBoolData> data;
};

struct NiFloatInterpolator : Block<NiFloatInterpolator, NiInterpolator, "NiFloatInterpolator"> {
  void Fields(FieldWalk& f);

  float float_value = 0;
  BlockRef<NiFloatData> data;
};

struct NiPoint3Interpolator : Block<NiPoint3Interpolator, NiInterpolator, "NiPoint3Interpolator"> {
  void Fields(FieldWalk& f);

  Vec3f point_3_value;
  BlockRef<NiPosData> data;
};

struct NiTransformInterpolator
    : Block<NiTransformInterpolator, NiInterpolator, "NiTransformInterpolator"> {
  void Fields(FieldWalk& f);

  Vec3f translation;
  Quatf rotation;
  float scale = 0;
  FixedArray<3, std::uint8_t> unknown_bytes;
  BlockRef<NiTransformData> data;
};

// Takes no key data directly: its three last links are typed to other interpolators, one for a
// Vec3f and two for floats, and those refer to the keys.
struct NiLookAtInterpolator : Block<NiLookAtInterpolator, NiInterpolator, "NiLookAtInterpolator"> {
  void Fields(FieldWalk& f);

  std::uint16_t unknown_short = 0;
  BlockRef<NiNode> look_at;
  float unknown_float = 0;
  Vec3f translation;
  Quatf rotation;
  float scale = 0;
  BlockRef<NiPoint3Interpolator> unknown_link_1;
  BlockRef<NiFloatInterpolator> unknown_link_2;
  BlockRef<NiFloatInterpolator> unknown_link_3;
};

struct NiBlendInterpolator
    : AbstractBlock<NiBlendInterpolator, NiInterpolator, "NiBlendInterpolator"> {
  void Fields(FieldWalk& f);

  std::uint16_t unknown_short = 0;
  std::uint32_t unknown_int = 0;
};

struct NiBlendBoolInterpolator
    : Block<NiBlendBoolInterpolator, NiBlendInterpolator, "NiBlendBoolInterpolator"> {
  void Fields(FieldWalk& f);

  std::uint8_t bool_value = 0;
};

struct NiBlendFloatInterpolator
    : Block<NiBlendFloatInterpolator, NiBlendInterpolator, "NiBlendFloatInterpolator"> {
  void Fields(FieldWalk& f);

  float float_value = 0;
};

struct NiBlendPoint3Interpolator
    : Block<NiBlendPoint3Interpolator, NiBlendInterpolator, "NiBlendPoint3Interpolator"> {
  void Fields(FieldWalk& f);

  Vec3f point_value;
};

// Adds no member and no Fields of its own, so it carries just the two numbers of its base.
struct NiBlendTransformInterpolator
    : Block<NiBlendTransformInterpolator, NiBlendInterpolator, "NiBlendTransformInterpolator"> {};

// Although it refers to key data, it derives from NiBlendInterpolator and so also has
// unknown_short and unknown_int; the short here bears a different name and doesn't hide the
// inherited one.
struct NiPathInterpolator : Block<NiPathInterpolator, NiBlendInterpolator, "NiPathInterpolator"> {
  void Fields(FieldWalk& f);

  float unknown_float_1 = 0;
  float unknown_float_2 = 0;
  std::uint16_t unknown_short_2 = 0;
  BlockRef<NiPosData> pos_data;
  BlockRef<NiFloatData> float_data;
};

}  // namespace nif
