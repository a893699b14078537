// The scene object that describes a view.
#pragma once

#include <cstdint>

#include "nif/scene/av_object.h"

namespace nif {

struct NiCamera : Block<NiCamera, NiAVObject, "NiCamera"> {
  void Fields(FieldWalk& f);

  std::uint16_t unknown_short = 0;
  float frustum_left = 0;
  float frustum_right = 0;
  float frustum_top = 0;
  float frustum_bottom = 0;
  float frustum_near = 0;
  float frustum_far = 0;
  bool use_orthographic_projection = false;
  float viewport_left = 0;
  float viewport_right = 0;
  float viewport_top = 0;
  float viewport_bottom = 0;
  float lod_adjust = 0;
  // Counted, so the camera keeps the linked block alive.
  BlockRef<NiObject> unknown_link;
  std::uint32_t unknown_int = 0;
  std::uint32_t unknown_int_2 = 0;
};

}  // namespace nif
