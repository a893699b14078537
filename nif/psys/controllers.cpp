/*
 * Lists the stored fields of particle system controllers and of the emitter's visibility keys.
 */
#include "nif/psys/controllers.h"

#include "nif/core/field_walk.h"

namespace nif {

void APSysCtlr::Fields(FieldWalk& f) { f.Field("Modifier Name", modifier_name); }

void NiPSysEmitterCtlrData::Fields(FieldWalk& f) {
  f.Track(track);
  f.LinearKeys("Num Visibility Keys?", "Visibility Keys?", visibility_keys);
}

void NiPSysEmitterCtlr::Fields(FieldWalk& f) {
  // The version decides which link is stored; one between the two bounds has neither.
  f.Field("Data", data, Until(k10_1_0_0));
  f.Field("Visibility Interpolator", visibility_interpolator, Since(k10_2_0_0));
}

}  // namespace nif
