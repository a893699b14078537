/*
 * Walks the stored fields of effects, lights and the projected texture in file order. Each Fields
 * names what its own class adds, and version bounds decide which of those a given file has.
 */
#include "nif/scene/effects.h"

#include "nif/core/field_walk.h"

namespace nif {

void NiDynamicEffect::Fields(FieldWalk& f) {
  if (f.Covers(Until(k4_0_0_2))) {
    f.Field("Has Affected Node List?", has_affected_node_list);
    f.When(has_affected_node_list, [&] { f.Field("Affected Node List?", affected_node_list); });
  }
  f.Field("Switch State", switch_state, Since(k10_2_0_0));
  if (f.Covers(Since(k10_1_0_0))) f.List("Num Affected Nodes", "Affected Nodes", affected_nodes);
}

void NiLight::Fields(FieldWalk& f) {
  f.Field("Dimmer", dimmer);
  f.Field("Ambient Color", ambient_color);
  f.Field("Diffuse Color", diffuse_color);
  f.Field("Specular Color", specular_color);
}

void NiPointLight::Fields(FieldWalk& f) {
  f.Field("Constant Attenuation", constant_attenuation);
  f.Field("Linear Attenuation", linear_attenuation);
  f.Field("Quadratic Attenuation", quadratic_attenuation);
}

void NiSpotLight::Fields(FieldWalk& f) {
  f.Field("Cutoff Angle", cutoff_angle);
  f.Field("Exponent", exponent);
}

void NiTextureEffect::Fields(FieldWalk& f) {
  f.Field("Model Projection Matrix", model_projection_matrix);
  f.Field("Model Projection Transform", model_projection_transform);
  f.Field("Texture Filtering", texture_filtering);
  f.Field("Texture Clamping", texture_clamping);
  f.Field("Texture Type", texture_type);
  f.Field("Coordinate Generation Type", coordinate_generation_type);
  f.Field("Source Texture", source_texture);
  f.Field("Clipping Plane", clipping_plane);
  f.Field("Unknown Vector", unknown_vector);
  f.Field("Unknown Float", unknown_float);
  f.Field("PS2 L", ps2_l, Until(k10_2_0_0));
  f.Field("PS2 K", ps2_k, Until(k10_2_0_0));
  f.Field("Unknown Short", unknown_short, Until(k4_1_0_12));
}

}  // namespace nif
