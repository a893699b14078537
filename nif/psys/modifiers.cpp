/*
 * Lists the stored fields of the modifiers and of the collider for a FieldWalk. Each Fields covers
 * just the members that its own type adds, in stored order, and leaves those of the base to the
 * base. One group, in the rotation modifier, depends on the version; the other fields here are
 * walked for each version.
 */
#include "nif/psys/modifiers.h"

#include "nif/core/field_walk.h"

namespace nif {

void NiPSysSpawnModifier::Fields(FieldWalk& f) {
  f.Field("Num Spawn Generations", num_spawn_generations);
  f.Field("Percentage Spawned", percentage_spawned);
  f.Field("Min Num to Spawn", min_num_to_spawn);
  f.Field("Max Num to Spawn", max_num_to_spawn);
  f.Field("Spawn Speed Chaos", spawn_speed_chaos);
  f.Field("Spawn Dir Chaos", spawn_dir_chaos);
  f.Field("Life Span", life_span);
  f.Field("Life Span Variation", life_span_variation);
}

void NiPSysAgeDeathModifier::Fields(FieldWalk& f) {
  // The flag does not guard the link after it: both are walked even when the flag is false.
  f.Field("Spawn on Death", spawn_on_death);
  f.Field("Spawn Modifier", spawn_modifier);
}

void NiPSysBoundUpdateModifier::Fields(FieldWalk& f) { f.Field("Update Skip", update_skip); }

void NiPSysMeshUpdateModifier::Fields(FieldWalk& f) { f.List("Num Meshes", "Meshes", meshes); }

// The arrays have fixed lengths, so no count is stored before them.
void NiPSysBombModifier::Fields(FieldWalk& f) {
  f.Field("Unknown Link", unknown_link);
  f.Field("Unknown Ints 1", unknown_ints_1);
  f.Field("Unknown Floats", unknown_floats);
  f.Field("Unknown Ints 2", unknown_ints_2);
}

void NiPSysDragModifier::Fields(FieldWalk& f) {
  f.Field("Parent", parent);
  f.Field("Drag Axis", drag_axis);
  f.Field("Percentage", percentage);
  f.Field("Range", range);
  f.Field("Range Falloff", range_falloff);
}

void NiPSysGravityModifier::Fields(FieldWalk& f) {
  f.Field("Gravity Object", gravity_object);
  f.Field("Gravity Axis", gravity_axis);
  f.Field("Decay", decay);
  f.Field("Strength", strength);
  f.Field("Force Type", force_type);
  f.Field("Turbulence", turbulence);
  f.Field("Turbulence Scale", turbulence_scale);
}

void BSParentVelocityModifier::Fields(FieldWalk& f) { f.Field("Unknown Float", unknown_float); }

void NiPSysColorModifier::Fields(FieldWalk& f) { f.Field("Data", data); }

void NiPSysGrowFadeModifier::Fields(FieldWalk& f) {
  f.Field("Grow Time", grow_time);
  f.Field("Grow Generation", grow_generation);
  f.Field("Fade Time", fade_time);
  f.Field("Fade Generation", fade_generation);
}

void NiPSysRotationModifier::Fields(FieldWalk& f) {
  f.Field("Initial Rotation Speed", initial_rotation_speed);
  if (f.Covers(Since(k20_0_0_4))) {
    f.Field("Initial Rotation Speed Variation", initial_rotation_speed_variation);
    f.Field("Initial Rotation Angle", initial_rotation_angle);
    f.Field("Initial Rotation Angle Variation", initial_rotation_angle_variation);
    f.Field("Random Rot Speed Sign", random_rot_speed_sign);
  }
  f.Field("Random Initial Axis", random_initial_axis);
  f.Field("Initial Axis", initial_axis);
}

void NiPSysPlanarCollider::Fields(FieldWalk& f) {
  f.Field("Bounce", bounce);
  f.Field("Spawn on Collide", spawn_on_collide);
  f.Field("Die on Collide", die_on_collide);
  f.Field("Spawn Modifier", spawn_modifier);
  f.Field("Parent", parent);
  // The question mark is part of the label and not of the member's name.
  f.Field("Unknown Link?", unknown_link);
  f.Field("Collider Object", collider_object);
  f.Field("Width", width);
  f.Field("Height", height);
  f.Field("X Axis", x_axis);
  f.Field("Y Axis", y_axis);
}

// One link and not a list, so a manager reaches a single collider directly.
void NiPSysColliderManager::Fields(FieldWalk& f) { f.Field("Collider", collider); }

}  // namespace nif
