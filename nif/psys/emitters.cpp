/*
 * Lists the stored fields of the emitters for a FieldWalk. Each Fields names just the members of
 * its own type and does not call the version of its base. The order of the calls is the order of
 * the stored values, so moving one changes the layout.
 */
#include "nif/psys/emitters.h"

#include "nif/core/field_walk.h"

namespace nif {

void NiPSysEmitter::Fields(FieldWalk& f) {
  f.Field("Speed", speed);
  f.Field("Speed Variation", speed_variation);
  f.Field("Declination", declination);
  f.Field("Declination Variation", declination_variation);
  f.Field("Planar Angle", planar_angle);
  f.Field("Planar Angle Variation", planar_angle_variation);
  f.Field("Initial Color", initial_color);
  f.Field("Initial Radius", initial_radius);
  f.Field("Radius Variation", radius_variation);
  f.Field("Life Span", life_span);
  f.Field("Life Span Variation", life_span_variation);
}

void NiPSysVolumeEmitter::Fields(FieldWalk& f) {
  f.Field("Emitter Object", emitter_object, Since(k20_0_0_4));
}

void NiPSysBoxEmitter::Fields(FieldWalk& f) {
  f.Field("Width", width);
  f.Field("Height", height);
  f.Field("Depth", depth);
}

void NiPSysCylinderEmitter::Fields(FieldWalk& f) {
  f.Field("Radius", radius);
  f.Field("Height", height);
}

void NiPSysSphereEmitter::Fields(FieldWalk& f) { f.Field("Radius", radius); }

void NiPSysMeshEmitter::Fields(FieldWalk& f) {
  // The first label is for the count, which comes from the vector and has no member of its own.
  f.List("Num Emitter Meshes", "Emitter Meshes", emitter_meshes);
  f.Field("Initial Velocity Type", initial_velocity_type);
  f.Field("Emission Type", emission_type);
  f.Field("Emission Axis", emission_axis);
}

}  // namespace nif
