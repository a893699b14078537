#include "nif/anim/interpolators.h"

#include "nif/core/field_walk.h"

namespace nif {

void NiBoolInterpolator::Fields(FieldWalk& f) {
  f.Field("Bool Value", bool_value);
  f.Field("Data", data);
}

void NiBoolTimelineInterpolator::Fields(FieldWalk& f) {
  f.Field("Bool Value", bool_value);
  f.Field("Data", data);
}

void NiFloatInterpolator::Fields(FieldWalk& f) {
  f.Field("Float Value", float_value);
  f.Field("Data", data);
}

void NiPoint3Interpolator::Fields(FieldWalk& f) {
  f.Field("Point 3 Value", point_3_value);
  f.Field("Data", data);
}

void NiTransformInterpolator::Fields(FieldWalk& f) {
  f.Field("Translation", translation);
  f.Field("Rotation", rotation);
  f.Field("Scale", scale);
  f.Field("Unknown Bytes", unknown_bytes, Only(k10_1_0_106));
  f.Field("Data", data);
}

void NiLookAtInterpolator::Fields(FieldWalk& f) {
  f.Field("Unknown Short", unknown_short);
  f.Field("Look At", look_at);
  f.Field("Unknown Float", unknown_float);
  f.Field("Translation", translation);
  f.Field("Rotation", rotation);
  f.Field("Scale", scale);
  f.Field("Unknown Link 1", unknown_link_1);
  f.Field("Unknown Link 2", unknown_link_2);
  f.Field("Unknown Link 3", unknown_link_3);
}

void NiBlendInterpolator::Fields(FieldWalk& f) {
  f.Field("Unknown Short", unknown_short);
  f.Field("Unknown Int", unknown_int);
}

void NiBlendBoolInterpolator::Fields(FieldWalk& f) { f.Field("Bool Value", bool_value); }

void NiBlendFloatInterpolator::Fields(FieldWalk& f) { f.Field("Float Value", float_value); }

void NiBlendPoint3Interpolator::Fields(FieldWalk& f) { f.Field("Point Value", point_value); }

void NiPathInterpolator::Fields(FieldWalk& f) {
  f.Field("Unknown Float 1", unknown_float_1);
  f.Field("Unknown Float 2", unknown_float_2);
  f.Field("Unknown Short 2", unknown_short_2);
  f.Field("Pos Data", pos_data);
  f.Field("Float Data", float_data);
}

}  // namespace nif
