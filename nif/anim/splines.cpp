/*
 * Walks the spline blocks; start and stop time come from the shared base, and each interpolator
 * type adds its links and a fixed array of floats.
 */
#include "nif/anim/splines.h"

#include "nif/core/field_walk.h"

namespace nif {

void NiBSplineData::Fields(FieldWalk& f) {
  f.Field("Unknown Int", unknown_int);
  // The count is the number of byte pairs, so 3 entries hold 6 bytes.
  f.List("Count", "Unknown Data", unknown_data);
}

void NiBSplineBasisData::Fields(FieldWalk& f) { f.Field("Unknown Int", unknown_int); }

void NiBSplineInterpolator::Fields(FieldWalk& f) {
  f.Field("Start Time", start_time);
  f.Field("Stop Time", stop_time);
}

void NiBSplineCompFloatInterpolator::Fields(FieldWalk& f) {
  f.Field("Unknown Floats", unknown_floats);
}

void NiBSplineCompPoint3Interpolator::Fields(FieldWalk& f) {
  f.Field("Data", data);
  f.Field("Unknown Link", unknown_link);
  f.Field("Unknown Floats", unknown_floats);
}

void NiBSplineCompTransformInterpolator::Fields(FieldWalk& f) {
  f.Field("Data", data);
  f.Field("Basis Data", basis_data);
  f.Field("Unknown4", unknown_4);
}

}  // namespace nif
