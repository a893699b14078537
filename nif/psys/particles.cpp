/*
 * Walks the per-vertex lists and counters of the older particle data, where the version decides
 * which counters exist.
 */
#include "nif/psys/particles.h"

#include "nif/core/field_walk.h"

namespace nif {

void NiAutoNormalParticlesData::Fields(FieldWalk& f) {
  f.Field("Num Particles", num_particles, Until(k4_0_0_2));
  f.Field("Size", size, Until(k10_0_1_0));
  f.Field("Num Active", num_active, Until(k4_0_0_2));
  f.Field("Unknown Short", unknown_short, Between(k4_1_0_12, k10_0_1_0));
  f.OptionalList("Has Sizes", has_sizes, "Sizes", sizes, VertexCount());
}

void NiParticlesData::Fields(FieldWalk& f) {
  if (f.Covers(Since(k10_1_0_0))) {
    f.Field("Num Active", num_active_2);
    f.OptionalList("Has Unknown Floats", has_unknown_floats, "Unknown Floats", unknown_floats,
                   VertexCount());
  }
  f.OptionalList("Has Rotations", has_rotations, "Rotations", rotations, VertexCount());
}

void NiParticleMeshesData::Fields(FieldWalk& f) { f.Field("Unknown Link 2", unknown_link_2); }

}  // namespace nif
