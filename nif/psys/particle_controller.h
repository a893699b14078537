// The controller of the older particle system, and its chain of modifiers and colliders.
#pragma once

#include <cstdint>
#include <vector>

#include "nif/anim/keyed_data.h"
#include "nif/scene/av_object.h"

namespace nif {

// Holds the older particle system's controller, the state of its particles, and the modifiers and
// colliders that act on them. The controller has a counted reference to the first modifier, and
// each modifier has one to the next, so the controller keeps the whole chain alive. Each modifier
// points back to the controller through a weak link. The early declaration lets the controller
// name the modifier type before it is defined.
struct AParticleModifier;

// Not a block: it has no type name or base, and it lives by value in the controller's vector.
struct ParticleRecord {
  void Fields(FieldWalk& f);

  Vec3f velocity;
  Vec3f unknown_vector;
  float lifetime = 0;
  float lifespan = 0;
  float timestamp = 0;
  std::uint16_t unknown_short = 0;
  // An index in 16 bits, so it can reach vertices 0 to 65535.
  std::uint16_t vertex_id = 0;
};

// Several settings come as a value followed by its random or angular companion, and they are
// stored in this order.
struct NiParticleSystemController
    : Block<NiParticleSystemController, NiTimeController, "NiParticleSystemController"> {
  void Fields(FieldWalk& f);

  float speed = 0;
  float speed_random = 0;
  float vertical_direction = 0;
  float vertical_angle = 0;
  float horizontal_direction = 0;
  float horizontal_angle = 0;
  float unknown_float_5 = 0;
  float unknown_float_6 = 0;
  float unknown_float_7 = 0;
  float unknown_float_8 = 0;
  float unknown_float_9 = 0;
  float unknown_float_10 = 0;
  float unknown_float_11 = 0;
  float size = 0;
  float emit_start_time = 0;
  float emit_stop_time = 0;
  std::uint8_t unknown_byte = 0;
  float emit_rate = 0;
  float lifetime = 0;
  float lifetime_random = 0;
  std::uint16_t emit_flags = 0;
  Vec3f start_random;
  // Counted and typed as plain NiObject, so a user must check what kind of object it is.
  BlockRef<NiObject> emitter;
  std::uint16_t unknown_short_2 = 0;
  float unknown_float_13 = 0;
  std::uint32_t unknown_int_1 = 0;
  std::uint32_t unknown_int_2 = 0;
  std::uint16_t unknown_short_3 = 0;
  // Kept apart from the size of the vector, which gives the stored particle count. With 100
  // records and 40 valid ones, the vector still has 100 entries.
  std::uint16_t num_valid = 0;
  std::vector<ParticleRecord> particles;
  BlockRef<NiObject> unknown_link;
  // Null when there are no modifiers.
  BlockRef<AParticleModifier> particle_extra;
  BlockRef<NiObject> unknown_link_2;
  std::uint8_t trailer = 0;
};

// Adds no fields, so it shares the layout of its base and differs in type name alone.
struct NiBSPArrayController
    : Block<NiBSPArrayController, NiParticleSystemController, "NiBSPArrayController"> {};

struct AParticleModifier : AbstractBlock<AParticleModifier, NiObject, "AParticleModifier"> {
  void Fields(FieldWalk& f);

  // Null ends the chain. To remove a modifier, link the one before it, or the controller, to this
  // one first, since dropping the last reference would release the rest of the chain as well.
  BlockRef<AParticleModifier> next_modifier;
  // Weak because the controller already holds the chain: a counted link back would form a ring
  // that never gets released.
  WeakLink<NiParticleSystemController> controller;
};

struct NiGravity : Block<NiGravity, AParticleModifier, "NiGravity"> {
  void Fields(FieldWalk& f);

  float unknown_float_1 = 0;
  float force = 0;
  // Kept as the raw stored number, with no check here that it is a known kind.
  std::uint32_t type = 0;
  Vec3f position;
  Vec3f direction;
};

struct NiParticleBomb : Block<NiParticleBomb, AParticleModifier, "NiParticleBomb"> {
  void Fields(FieldWalk& f);

  float unknown_float_1 = 0;
  float unknown_float_2 = 0;
  float unknown_float_3 = 0;
  float unknown_float_4 = 0;
  std::uint32_t unknown_int_1 = 0;
  std::uint32_t unknown_int_2 = 0;
  float unknown_float_5 = 0;
  float unknown_float_6 = 0;
  float unknown_float_7 = 0;
  float unknown_float_8 = 0;
  float unknown_float_9 = 0;
  float unknown_float_10 = 0;
};

struct NiParticleColorModifier
    : Block<NiParticleColorModifier, AParticleModifier, "NiParticleColorModifier"> {
  void Fields(FieldWalk& f);

  // A counted link, so several modifiers can share one set of colour keys.
  BlockRef<NiColorData> color_data;
};

struct NiParticleGrowFade : Block<NiParticleGrowFade, AParticleModifier, "NiParticleGrowFade"> {
  void Fields(FieldWalk& f);

  float grow = 0;
  float fade = 0;
};

struct NiParticleMeshModifier
    : Block<NiParticleMeshModifier, AParticleModifier, "NiParticleMeshModifier"> {
  void Fields(FieldWalk& f);

  // The size of this vector supplies the stored count.
  std::vector<BlockRef<NiAVObject>> particle_meshes;
};

struct NiParticleRotation : Block<NiParticleRotation, AParticleModifier, "NiParticleRotation"> {
  void Fields(FieldWalk& f);

  std::uint8_t unknown_byte = 0;
  float unknown_float_1 = 0;
  float unknown_float_2 = 0;
  float unknown_float_3 = 0;
  float unknown_float_4 = 0;
};

struct NiPlanarCollider : Block<NiPlanarCollider, AParticleModifier, "NiPlanarCollider"> {
  void Fields(FieldWalk& f);

  // Keeps its default of 0 when read from a version before 10.0.1.0.
  std::uint16_t unknown_short = 0;
  float unknown_float_1 = 0;
  float unknown_float_2 = 0;
  std::uint16_t unknown_short_2 = 0;
  float unknown_float_3 = 0;
  float unknown_float_4 = 0;
  float unknown_float_5 = 0;
  float unknown_float_6 = 0;
  float unknown_float_7 = 0;
  float unknown_float_8 = 0;
  float unknown_float_9 = 0;
  float unknown_float_10 = 0;
  float unknown_float_11 = 0;
  float unknown_float_12 = 0;
  float unknown_float_13 = 0;
  float unknown_float_14 = 0;
  float unknown_float_15 = 0;
  float unknown_float_16 = 0;
};

// Colliders derive from AParticleModifier here, so they sit in the same chain as the forces.
struct NiSphericalCollider : Block<NiSphericalCollider, AParticleModifier, "NiSphericalCollider"> {
  void Fields(FieldWalk& f);

  float unknown_float_1 = 0;
  std::uint16_t unknown_short = 0;
  float unknown_float_2 = 0;
  float unknown_float_3 = 0;
  float unknown_float_4 = 0;
  float unknown_float_5 = 0;
};

}  // namespace nif
