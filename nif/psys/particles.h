// The geometry of the older particle system, whose particles are the vertices of its data.
//
// A list behind a flag that is set must have one entry for each vertex, or writing refuses it.
#pragma once

#include <cstdint>
#include <vector>

#include "nif/scene/geometry.h"

namespace nif {

struct NiParticles : Block<NiParticles, NiTriBasedGeom, "NiParticles"> {};
struct NiAutoNormalParticles : Block<NiAutoNormalParticles, NiParticles, "NiAutoNormalParticles"> {
};
struct NiRotatingParticles : Block<NiRotatingParticles, NiParticles, "NiRotatingParticles"> {};
struct NiParticleMeshes : Block<NiParticleMeshes, NiParticles, "NiParticleMeshes"> {};

struct NiAutoNormalParticlesData
    : Block<NiAutoNormalParticlesData, NiTriBasedGeomData, "NiAutoNormalParticlesData"> {
  void Fields(FieldWalk& f);

  std::uint16_t num_particles = 0;
  float size = 0;
  std::uint16_t num_active = 0;
  std::uint16_t unknown_short = 0;
  bool has_sizes = false;
  std::vector<float> sizes;
};

struct NiParticlesData : Block<NiParticlesData, NiAutoNormalParticlesData, "NiParticlesData"> {
  void Fields(FieldWalk& f);

  std::uint16_t num_active_2 = 0;
  bool has_unknown_floats = false;
  std::vector<float> unknown_floats;
  bool has_rotations = false;
  std::vector<Quatf> rotations;
};

struct NiRotatingParticlesData
    : Block<NiRotatingParticlesData, NiParticlesData, "NiRotatingParticlesData"> {};

struct NiParticleMeshesData : Block<NiParticleMeshesData, NiParticlesData, "NiParticleMeshesData"> {
  void Fields(FieldWalk& f);

  BlockRef<NiAVObject> unknown_link_2;
};

}  // namespace nif
