// The joints between rigid bodies.
#pragma once

#include <cstdint>
#include <vector>

#include "nif/core/math.h"
#include "nif/havok/base.h"

namespace nif {

// Describes how bodies are joined. The base constraint names the bodies, and the derived types add
// the parameters of their kind of joint. Two sets of parameters are plain structs, shared between
// a constraint of fixed kind and the malleable one, which picks by its type number.
struct RagdollParams {
  void Fields(FieldWalk& f);

  Tuple4f pivot_a;
  Tuple4f plane_a;
  Tuple4f twist_a;
  Tuple4f pivot_b;
  Tuple4f plane_b;
  Tuple4f twist_b;
  float cone_min_angle = 0;
  float plane_min_angle = 0;
  float plane_max_angle = 0;
  float twist_min_angle = 0;
  float twist_max_angle = 0;
  float max_friction = 0;
};

struct LimitedHingeParams {
  void Fields(FieldWalk& f);

  Tuple4f pivot_a;
  Tuple4f axle_a;
  Tuple4f perp_2_axle_in_a1;
  Tuple4f perp_2_axle_in_a2;
  Tuple4f pivot_b;
  Tuple4f axle_b;
  Tuple4f unknown_vector;
  float min_angle = 0;
  float max_angle = 0;
  float max_friction = 0;
};

struct AbhkConstraint : AbstractBlock<AbhkConstraint, bhkSerializable, "AbhkConstraint"> {
  void Fields(FieldWalk& f);

  // Weak, because a rigid body holds its constraints by counted links and a ring of those would
  // never be freed. Bodies fit a link to bhkShape since bhkWorldObject derives from it.
  std::vector<WeakLink<bhkShape>> bodies;
  // Starts at 1, not at zero like the other numbers here.
  std::uint32_t priority = 1;
};

struct AbhkRagdollConstraint
    : AbstractBlock<AbhkRagdollConstraint, AbhkConstraint, "AbhkRagdollConstraint"> {
  void Fields(FieldWalk& f);

  RagdollParams ragdoll;
};

// Adds only the type name under which the parameters of its abstract base can be stored.
struct bhkRagdollConstraint
    : Block<bhkRagdollConstraint, AbhkRagdollConstraint, "bhkRagdollConstraint"> {};

struct bhkHingeConstraint : Block<bhkHingeConstraint, AbhkConstraint, "bhkHingeConstraint"> {
  void Fields(FieldWalk& f);

  FixedArray<5, FixedArray<4, float>> unknown_floats;
};

struct bhkLimitedHingeConstraint
    : Block<bhkLimitedHingeConstraint, AbhkConstraint, "bhkLimitedHingeConstraint"> {
  void Fields(FieldWalk& f);

  LimitedHingeParams limited_hinge;
};

struct bhkPrismaticConstraint
    : Block<bhkPrismaticConstraint, AbhkConstraint, "bhkPrismaticConstraint"> {
  void Fields(FieldWalk& f);

  FixedArray<8, Tuple4f> unknown_vectors;
  FixedArray<3, float> unknown_floats_2;
};

struct bhkStiffSpringConstraint
    : Block<bhkStiffSpringConstraint, AbhkConstraint, "bhkStiffSpringConstraint"> {
  void Fields(FieldWalk& f);

  FixedArray<2, FixedArray<4, float>> unknown_floats;
  float unknown_float = 0;
};

// Always has both sets of parameters in memory, but stores only the one that type selects. Values
// in the other set are lost when the block is written.
struct bhkMalleableConstraint
    : Block<bhkMalleableConstraint, AbhkConstraint, "bhkMalleableConstraint"> {
  // The types that store parameters.
  static constexpr std::uint32_t kLimitedHinge = 2;
  static constexpr std::uint32_t kRagdoll = 7;

  void Fields(FieldWalk& f);

  // The initial 0 selects no parameters, so set this along with ragdoll or limited_hinge.
  std::uint32_t type = 0;
  std::uint32_t unknown_int_2 = 0;
  // Counted, unlike the entries of bodies, so a block that only these links reach is written too.
  BlockRef<NiObject> unknown_link_1;
  BlockRef<NiObject> unknown_link_2;
  std::uint32_t unknown_int_3 = 0;
  RagdollParams ragdoll;
  LimitedHingeParams limited_hinge;
  float tau = 0;
  float damping = 0;
};

}  // namespace nif
