// The B-spline interpolators and their data.
#pragma once

#include <cstdint>
#include <vector>

#include "nif/anim/interpolators.h"

namespace nif {

// Declares spline interpolators and the two blocks they can link to. The time span sits in an
// abstract base, and each derived type adds its own links and numbers. The arrays of floats have a
// length fixed by the type, so they need no count in the file, unlike the data block's list.
struct NiBSplineData : Block<NiBSplineData, NiObject, "NiBSplineData"> {
  void Fields(FieldWalk& f);

  std::uint32_t unknown_int = 0;
  std::vector<FixedArray<2, std::uint8_t>> unknown_data;
};

struct NiBSplineBasisData : Block<NiBSplineBasisData, NiObject, "NiBSplineBasisData"> {
  void Fields(FieldWalk& f);

  std::uint32_t unknown_int = 0;
};

struct NiBSplineInterpolator
    : AbstractBlock<NiBSplineInterpolator, NiInterpolator, "NiBSplineInterpolator"> {
  void Fields(FieldWalk& f);

  float start_time = 0;
  float stop_time = 0;
};

// Has no link to spline data, unlike its Point3 and Transform counterparts.
struct NiBSplineCompFloatInterpolator : Block<NiBSplineCompFloatInterpolator, NiBSplineInterpolator,
                                              "NiBSplineCompFloatInterpolator"> {
  void Fields(FieldWalk& f);

  FixedArray<6, float> unknown_floats;
};

struct NiBSplineCompPoint3Interpolator
    : Block<NiBSplineCompPoint3Interpolator, NiBSplineInterpolator,
            "NiBSplineCompPoint3Interpolator"> {
  void Fields(FieldWalk& f);

  BlockRef<NiBSplineData> data;
  // Typed as NiObject, so it accepts any block, whereas the transform version asks for
  // NiBSplineBasisData.
  BlockRef<NiObject> unknown_link;
  FixedArray<6, float> unknown_floats;
};

struct NiBSplineCompTransformInterpolator
    : Block<NiBSplineCompTransformInterpolator, NiBSplineInterpolator,
            "NiBSplineCompTransformInterpolator"> {
  void Fields(FieldWalk& f);

  BlockRef<NiBSplineData> data;
  BlockRef<NiBSplineBasisData> basis_data;
  FixedArray<17, float> unknown_4;
};

}  // namespace nif
