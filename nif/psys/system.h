// The newer particle system, its data, and the base of the modifiers that it holds.
//
// Each list of the data that the version and the flags store must have one entry for each vertex,
// or writing refuses it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "nif/psys/particles.h"

namespace nif {

// Ties a particle system to its modifiers and to the data of its particles. The system holds its
// modifiers by counted reference, and each modifier points back through a weak link, so the two do
// not keep each other alive. The data types keep one list entry for each vertex, beside flags that
// say which lists are present.
struct NiParticleSystem;

struct NiPSysModifier : AbstractBlock<NiPSysModifier, NiObject, "NiPSysModifier"> {
  void Fields(FieldWalk& f);

  // What a controller's modifier_name is to be compared with.
  std::string name;
  // A stored number of its own: changing a modifier's place in the vector does not update it.
  std::uint32_t order = 0;
  WeakLink<NiParticleSystem> target;
  bool active = false;
};

struct NiParticleSystem : Block<NiParticleSystem, NiParticles, "NiParticleSystem"> {
  void Fields(FieldWalk& f);

  bool unknown_bool = false;
  std::vector<BlockRef<NiPSysModifier>> modifiers;
};

// Adds no fields to those of NiParticleSystem.
struct NiMeshParticleSystem
    : Block<NiMeshParticleSystem, NiParticleSystem, "NiMeshParticleSystem"> {};

struct APSysData : AbstractBlock<APSysData, NiTriBasedGeomData, "APSysData"> {
  void Fields(FieldWalk& f);

  bool has_unknown_floats_1 = false;
  std::vector<float> unknown_floats_1;
  std::uint16_t unknown_short_3 = 0;
  bool has_unknown_floats_2 = false;
  std::vector<float> unknown_floats_2;
  std::uint8_t unknown_byte_1 = 0;
};

struct NiPSysData : Block<NiPSysData, APSysData, "NiPSysData"> {
  void Fields(FieldWalk& f);

  std::vector<FixedArray<10, float>> unknown_floats_4;
  bool unknown_bool_1 = false;
  // Used when unknown_bool_1 is set; unknown_bytes_alt takes its place when it is clear. Whoever
  // changes the flag must fill the matching list.
  std::vector<FixedArray<32, std::uint8_t>> unknown_bytes;
  std::vector<FixedArray<28, std::uint8_t>> unknown_bytes_alt;
  std::uint8_t unknown_byte_3 = 0;
  bool unknown_bool_2 = false;
  std::vector<FixedArray<4, std::uint8_t>> unknown_bytes_2;
  std::uint32_t unknown_int_1 = 0;
};

struct NiMeshPSysData : Block<NiMeshPSysData, APSysData, "NiMeshPSysData"> {
  void Fields(FieldWalk& f);

  std::uint8_t unknown_byte_11 = 0;
  std::vector<FixedArray<4, float>> unknown_floats_3;
  std::vector<FixedArray<10, float>> unknown_floats_4;
  std::vector<FixedArray<12, float>> unknown_floats_5;
  std::uint32_t unknown_int_1 = 0;
  BlockRef<NiPSysModifier> modifier;
  std::uint8_t unknown_byte_2 = 0;
  std::vector<BlockRef<NiPSysModifier>> unknown_links;
  std::uint16_t unknown_short_4 = 0;
  std::uint32_t unknown_int_2 = 0;
  std::uint8_t unknown_byte_12 = 0;
  std::uint32_t unknown_int_3 = 0;
  std::uint32_t unknown_int_4 = 0;
  BlockRef<NiNode> unknown_link_2;
};

}  // namespace nif
