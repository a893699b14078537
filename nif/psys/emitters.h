// The modifiers that give new particles their starting values.
#pragma once

#include <cstdint>
#include <vector>

#include "nif/psys/system.h"

namespace nif {

// Holds the values that emitters share, and the shapes that extend them. The box, cylinder, sphere
// and array emitters go through NiPSysVolumeEmitter and so have a link to an emitter object, while
// the mesh emitter derives from NiPSysEmitter directly and has a list of meshes instead. Most
// starting values sit next to a variation of the same type.
struct NiPSysEmitter : AbstractBlock<NiPSysEmitter, NiPSysModifier, "NiPSysEmitter"> {
  void Fields(FieldWalk& f);

  float speed = 0;
  float speed_variation = 0;
  float declination = 0;
  float declination_variation = 0;
  float planar_angle = 0;
  float planar_angle_variation = 0;
  ColorRGBA initial_color;
  float initial_radius = 0;
  float radius_variation = 0;
  float life_span = 0;
  float life_span_variation = 0;
};

struct NiPSysVolumeEmitter
    : AbstractBlock<NiPSysVolumeEmitter, NiPSysEmitter, "NiPSysVolumeEmitter"> {
  void Fields(FieldWalk& f);

  // A weak link, so the emitter does not keep the node alive.
  WeakLink<NiNode> emitter_object;
};

struct NiPSysBoxEmitter : Block<NiPSysBoxEmitter, NiPSysVolumeEmitter, "NiPSysBoxEmitter"> {
  void Fields(FieldWalk& f);

  float width = 0;
  float height = 0;
  float depth = 0;
};

struct NiPSysCylinderEmitter
    : Block<NiPSysCylinderEmitter, NiPSysVolumeEmitter, "NiPSysCylinderEmitter"> {
  void Fields(FieldWalk& f);

  float radius = 0;
  float height = 0;
};

struct NiPSysSphereEmitter
    : Block<NiPSysSphereEmitter, NiPSysVolumeEmitter, "NiPSysSphereEmitter"> {
  void Fields(FieldWalk& f);

  float radius = 0;
};

// Adds no fields, so it is stored like a bare volume emitter under another type name.
struct BSPSysArrayEmitter : Block<BSPSysArrayEmitter, NiPSysVolumeEmitter, "BSPSysArrayEmitter"> {};

struct NiPSysMeshEmitter : Block<NiPSysMeshEmitter, NiPSysEmitter, "NiPSysMeshEmitter"> {
  void Fields(FieldWalk& f);

  std::vector<BlockRef<NiTriBasedGeom>> emitter_meshes;
  // Held as a raw number, as the emission type is, with no check of its range here.
  std::uint32_t initial_velocity_type = 0;
  std::uint32_t emission_type = 0;
  Vec3f emission_axis;
};

}  // namespace nif
