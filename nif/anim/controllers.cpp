#include "nif/anim/controllers.h"

#include "nif/core/field_walk.h"

namespace nif {

void NiSingleInterpolatorController::Fields(FieldWalk& f) {
  f.Field("Interpolator", interpolator_, Since(k10_2_0_0));
}

void NiAlphaController::Fields(FieldWalk& f) { f.Field("Data", data, Until(k10_1_0_0)); }

void NiVisController::Fields(FieldWalk& f) { f.Field("Data", data, Until(k10_1_0_0)); }

void NiMaterialColorController::Fields(FieldWalk& f) {
  f.Field("Unknown", unknown, Since(k10_1_0_0));
  f.Field("Data", data, Until(k10_1_0_0));
}

void NiTextureTransformController::Fields(FieldWalk& f) {
  f.Field("Unknown2", unknown_2);
  f.Field("Texture Slot", texture_slot);
  f.Field("Operation", operation);
  f.Field("Data", data, Until(k10_1_0_0));
}

void NiFlipController::Fields(FieldWalk& f) {
  f.Field("Texture Slot", texture_slot);
  f.Field("Unknown Int 2", unknown_int_2, Until(k10_1_0_0));
  f.Field("Delta", delta, Until(k10_1_0_0));
  f.List("Num Sources", "Sources", sources);
}

void NiLightColorController::Fields(FieldWalk& f) {
  f.Field("Unknown Short", unknown_short_, Only(k10_1_0_0));
  f.Field("Data", data_, Until(k10_1_0_0));
  f.Field("Interpolator", interpolator_, Since(k10_2_0_0));
  f.Again(unknown_short_, Since(k10_2_0_0));
}

void NiLightDimmerController::Fields(FieldWalk& f) { f.Field("Unknown Link", unknown_link); }

void NiFloatExtraDataController::Fields(FieldWalk& f) {
  f.Field("Unknown Link", unknown_link, Since(k20_0_0_4));
  f.Field("Unknown String", unknown_string, Since(k20_0_0_4));
}

void NiUVController::Fields(FieldWalk& f) {
  f.Field("Unknown Short", unknown_short_);
  f.Field("Data", data_);
}

}  // namespace nif
