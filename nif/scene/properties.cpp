/*
 * Walks the fields of each property in file order, beginning with the flags word in the versions
 * that have it. The alpha property also packs several settings into that word through a pair of
 * mask helpers.
 */
#include "nif/scene/properties.h"

#include <bit>

#include "nif/core/field_walk.h"

namespace nif {

void PropertyFlags::FlagsField(FieldWalk& f, Versions versions) {
  f.Field("Flags", flags_, versions);
}

void NiVertexColorProperty::Fields(FieldWalk& f) {
  FlagsField(f);
  f.Field("Vertex Mode", vertex_mode_);
  f.Field("Lighting Mode", lighting_mode_);
}

void NiZBufferProperty::Fields(FieldWalk& f) {
  FlagsField(f);
  f.Field("Function", function_, Since(k4_1_0_12));
}

void NiFogProperty::Fields(FieldWalk& f) {
  FlagsField(f);
  f.Field("Fog Depth", depth_);
  f.Field("Fog Color", color_);
}

void NiStencilProperty::Fields(FieldWalk& f) {
  // In later versions the word is not walked and keeps its value.
  FlagsField(f, Until(k10_0_1_2));
  f.Field("Stencil Enabled", enabled_);
  f.Field("Stencil Function", function_);
  f.Field("Stencil Ref", ref_);
  f.Field("Stencil Mask", mask_);
  f.Field("Fail Action", fail_action_);
  f.Field("Z Fail Action", z_fail_action_);
  f.Field("Pass Action", pass_action_);
  f.Field("Draw Mode", draw_mode_);
}

void NiMaterialProperty::Fields(FieldWalk& f) {
  FlagsField(f, Until(k10_0_1_2));
  f.Field("Ambient Color", ambient_);
  f.Field("Diffuse Color", diffuse_);
  f.Field("Specular Color", specular_);
  f.Field("Emissive Color", emissive_);
  f.Field("Glossiness", glossiness_);
  f.Field("Alpha", alpha_);
}

void NiAlphaProperty::Fields(FieldWalk& f) {
  FlagsField(f);
  f.Field("Threshold", threshold_);
}

int NiAlphaProperty::FetchBits(unsigned mask) const {
  // The lowest set bit of the mask gives the shift, so the mask must not be 0. Flags of 0xED under
  // 0x1E leave 0x0C, which shifted by one is 6.
  return static_cast<int>((FetchFlags() & mask) >> std::countr_zero(mask));
}

void NiAlphaProperty::AssignBits(unsigned mask, int value) {
  const unsigned bits = static_cast<unsigned>(value) << std::countr_zero(mask);
  // Masking the new bits keeps a large value out of the neighbouring fields: 17 under 0x1E becomes
  // 0x22, is cut to 0x02 and reads back as 1.
  AssignFlags(static_cast<std::uint16_t>((FetchFlags() & ~mask) | (bits & mask)));
}

}  // namespace nif
