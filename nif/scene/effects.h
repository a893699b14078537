// Scene objects that act on others: the lights and the projected texture.
#pragma once

#include <cstdint>
#include <vector>

#include "nif/scene/av_object.h"
#include "nif/scene/textures.h"

namespace nif {

struct NiDynamicEffect : AbstractBlock<NiDynamicEffect, NiAVObject, "NiDynamicEffect"> {
  void Fields(FieldWalk& f);

  bool has_affected_node_list = false;
  std::uint32_t affected_node_list = 0;
  bool switch_state = false;

  // Counted, so an effect and a node that list each other keep each other alive.
  std::vector<BlockRef<NiAVObject>> affected_nodes;
};

struct NiLight : AbstractBlock<NiLight, NiDynamicEffect, "NiLight"> {
  void Fields(FieldWalk& f);

  float dimmer = 0;
  ColorRGB ambient_color;
  ColorRGB diffuse_color;
  ColorRGB specular_color;
};

// Like the directional light below, adds no field to those of NiLight; the type alone tells them
// apart.
struct NiAmbientLight : Block<NiAmbientLight, NiLight, "NiAmbientLight"> {};
struct NiDirectionalLight : Block<NiDirectionalLight, NiLight, "NiDirectionalLight"> {};

struct NiPointLight : Block<NiPointLight, NiLight, "NiPointLight"> {
  void Fields(FieldWalk& f);

  float constant_attenuation = 0;
  float linear_attenuation = 0;
  float quadratic_attenuation = 0;
};

// Derives from the point light, and so has the three attenuation values as well as its own two.
struct NiSpotLight : Block<NiSpotLight, NiPointLight, "NiSpotLight"> {
  void Fields(FieldWalk& f);

  float cutoff_angle = 0;
  float exponent = 0;
};

struct NiTextureEffect : Block<NiTextureEffect, NiDynamicEffect, "NiTextureEffect"> {
  void Fields(FieldWalk& f);

  Mat33f model_projection_matrix;
  Vec3f model_projection_transform;
  std::uint32_t texture_filtering = 0;
  std::uint32_t texture_clamping = 0;
  std::uint32_t texture_type = 0;
  std::uint32_t coordinate_generation_type = 0;
  // Counted, so the effect keeps its texture alive.
  BlockRef<NiSourceTexture> source_texture;
  std::uint8_t clipping_plane = 0;
  Vec3f unknown_vector;
  float unknown_float = 0;
  std::uint16_t ps2_l = 0;
  std::uint16_t ps2_k = 0;
  std::uint16_t unknown_short = 0;
};

}  // namespace nif
