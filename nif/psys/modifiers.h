// The modifiers of the newer particle system: life cycle, forces, looks and collision.
#pragma once

#include <cstdint>
#include <vector>

#include "nif/anim/keyed_data.h"
#include "nif/psys/system.h"

namespace nif {

// Declares the modifiers as plain data with public members and a Fields that walks them. What they
// own or share is held by BlockRef, such as the spawn modifier, the colour data and the collider,
// while links to the surroundings are mostly WeakLink and keep nothing alive. The collider is the
// one type here that is not a modifier: it derives from NiObject and is reached through
// NiPSysColliderManager.
struct NiPSysSpawnModifier : Block<NiPSysSpawnModifier, NiPSysModifier, "NiPSysSpawnModifier"> {
  void Fields(FieldWalk& f);

  std::uint16_t num_spawn_generations = 0;
  float percentage_spawned = 0;
  std::uint16_t min_num_to_spawn = 0;
  std::uint16_t max_num_to_spawn = 0;
  float spawn_speed_chaos = 0;
  float spawn_dir_chaos = 0;
  float life_span = 0;
  float life_span_variation = 0;
};

struct NiPSysAgeDeathModifier
    : Block<NiPSysAgeDeathModifier, NiPSysModifier, "NiPSysAgeDeathModifier"> {
  void Fields(FieldWalk& f);

  bool spawn_on_death = false;
  // NiPSysPlanarCollider has a link of the same type, so death and collision can share one spawn
  // modifier.
  BlockRef<NiPSysSpawnModifier> spawn_modifier;
};

struct NiPSysBoundUpdateModifier
    : Block<NiPSysBoundUpdateModifier, NiPSysModifier, "NiPSysBoundUpdateModifier"> {
  void Fields(FieldWalk& f);

  std::uint16_t update_skip = 0;
};

// Adds no fields, so its type name and the inherited values are all that it stores.
struct NiPSysPositionModifier
    : Block<NiPSysPositionModifier, NiPSysModifier, "NiPSysPositionModifier"> {};

struct NiPSysMeshUpdateModifier
    : Block<NiPSysMeshUpdateModifier, NiPSysModifier, "NiPSysMeshUpdateModifier"> {
  void Fields(FieldWalk& f);

  // Counted references, so the modifier keeps these nodes alive, unlike the weak node links of the
  // bomb and gravity modifiers.
  std::vector<BlockRef<NiNode>> meshes;
};

struct NiPSysBombModifier : Block<NiPSysBombModifier, NiPSysModifier, "NiPSysBombModifier"> {
  void Fields(FieldWalk& f);

  WeakLink<NiNode> unknown_link;
  // The fixed sizes are part of the stored layout: two integers, three floats, two integers.
  FixedArray<2, std::uint32_t> unknown_ints_1;
  FixedArray<3, float> unknown_floats;
  FixedArray<2, std::uint32_t> unknown_ints_2;
};

struct NiPSysDragModifier : Block<NiPSysDragModifier, NiPSysModifier, "NiPSysDragModifier"> {
  void Fields(FieldWalk& f);

  // Typed as NiObject, so a user that needs a node must check the type first.
  WeakLink<NiObject> parent;
  Vec3f drag_axis;
  float percentage = 0;
  float range = 0;
  float range_falloff = 0;
};

struct NiPSysGravityModifier
    : Block<NiPSysGravityModifier, NiPSysModifier, "NiPSysGravityModifier"> {
  void Fields(FieldWalk& f);

  WeakLink<NiNode> gravity_object;
  Vec3f gravity_axis;
  float decay = 0;
  float strength = 0;
  std::uint32_t force_type = 0;
  float turbulence = 0;
  // Starts at 1, unlike the other numbers here, so a scale that is never set leaves a product
  // unchanged.
  float turbulence_scale = 1;
};

struct BSParentVelocityModifier
    : Block<BSParentVelocityModifier, NiPSysModifier, "BSParentVelocityModifier"> {
  void Fields(FieldWalk& f);

  float unknown_float = 0;
};

struct NiPSysColorModifier : Block<NiPSysColorModifier, NiPSysModifier, "NiPSysColorModifier"> {
  void Fields(FieldWalk& f);

  BlockRef<NiColorData> data;
};

struct NiPSysGrowFadeModifier
    : Block<NiPSysGrowFadeModifier, NiPSysModifier, "NiPSysGrowFadeModifier"> {
  void Fields(FieldWalk& f);

  float grow_time = 0;
  // A 16-bit number between two floats. Its width, like that of the fade generation, fixes how
  // much is stored.
  std::uint16_t grow_generation = 0;
  float fade_time = 0;
  std::uint16_t fade_generation = 0;
};

struct NiPSysRotationModifier
    : Block<NiPSysRotationModifier, NiPSysModifier, "NiPSysRotationModifier"> {
  void Fields(FieldWalk& f);

  float initial_rotation_speed = 0;
  // This and the next three members keep their defaults when a block is read from a version before
  // 20.0.0.4.
  float initial_rotation_speed_variation = 0;
  float initial_rotation_angle = 0;
  float initial_rotation_angle_variation = 0;
  bool random_rot_speed_sign = false;
  bool random_initial_axis = false;
  Vec3f initial_axis;
};

// Not an NiPSysModifier, so it has no name, order or target, and it cannot stand in the modifier
// list of a particle system.
struct NiPSysPlanarCollider : Block<NiPSysPlanarCollider, NiObject, "NiPSysPlanarCollider"> {
  void Fields(FieldWalk& f);

  float bounce = 0;
  bool spawn_on_collide = false;
  bool die_on_collide = false;
  BlockRef<NiPSysSpawnModifier> spawn_modifier;
  // Weak, so a collider does not keep alive an object that may itself hold the collider.
  WeakLink<NiObject> parent;
  BlockRef<NiObject> unknown_link;
  BlockRef<NiNode> collider_object;
  float width = 0;
  float height = 0;
  Vec3f x_axis;
  Vec3f y_axis;
};

struct NiPSysColliderManager
    : Block<NiPSysColliderManager, NiPSysModifier, "NiPSysColliderManager"> {
  void Fields(FieldWalk& f);

  BlockRef<NiPSysPlanarCollider> collider;
};

}  // namespace nif
