// Rigid bodies and the phantom, and the blocks that tie them to the scene.
#pragma once

#include <cstdint>
#include <vector>

#include "nif/core/math.h"
#include "nif/havok/base.h"
#include "nif/havok/constraints.h"
#include "nif/scene/collision.h"
#include "nif/scene/object_net.h"

namespace nif {

// All zero from the start, which is not the identity.
struct QuatfXYZW {
  // Defines the body that gives a shape its motion, with the quaternion it stores, the phantom,
  // and the blocks for collision and blending. Setters only store a value: none checks it or
  // adjusts another field. Each Fields method hands the members to the walk in file order,
  // whatever order they are declared in.
  void Fields(FieldWalk& f);

  float x = 0, y = 0, z = 0, w = 0;
};

// Inherits the shape and the layer from bhkEntity. Files hold a body after the blocks that it
// links to, which NumberBlocks arranges by its type.
class bhkRigidBody : public Block<bhkRigidBody, bhkEntity, "bhkRigidBody"> {
 public:
  void Fields(FieldWalk& f);

  // Separate from the layer in bhkEntity: AssignLayer does not change this one, so a caller who
  // wants both equal must set both.
  void AssignLayerCopy(std::uint32_t layer) { layer_copy_ = layer; }
  void AssignTranslation(const Vec3f& translation) { translation_ = translation; }
  // Needed even for a body that is not turned, because the initial value is all zero. No rotation
  // is x, y, z = 0 and w = 1.
  void AssignRotation(const QuatfXYZW& rotation) { rotation_ = rotation; }
  void AssignCenter(const Vec3f& center) { center_ = center; }
  void AssignMass(float mass) { mass_ = mass; }
  void AssignLinearDamping(float damping) { linear_damping_ = damping; }
  void AssignAngularDamping(float damping) { angular_damping_ = damping; }
  void AssignFriction(float friction) { friction_ = friction; }
  void AssignRestitution(float restitution) { restitution_ = restitution; }
  void AssignMaxLinearVelocity(float velocity) { max_linear_velocity_ = velocity; }
  void AssignMaxAngularVelocity(float velocity) { max_angular_velocity_ = velocity; }
  void AssignPenDepth(float depth) { pen_depth_ = depth; }
  void AssignMotionSystem(std::uint8_t system) { motion_system_ = system; }
  void AssignQualityType(std::uint8_t type) { quality_type_ = type; }

 private:
  // The unknown fields have no setters, so apart from copying a whole body only the walk can
  // change them.
  FixedArray<5, float> unknown_floats_1_;
  FixedArray<4, std::uint16_t> unknown_shorts_1_;
  std::uint32_t layer_copy_ = 0;
  FixedArray<6, std::uint16_t> unknown_shorts_2_;
  Vec3f translation_;
  float unknown_float_00_ = 0;
  QuatfXYZW rotation_;
  Vec3f linear_velocity_;
  float unknown_float_01_ = 0;
  Vec3f angular_velocity_;
  float unknown_float_02_ = 0;
  FixedArray<12, float> transform_;
  Vec3f center_;
  float unknown_float_03_ = 0;
  float mass_ = 0;
  float linear_damping_ = 0;
  float angular_damping_ = 0;
  float friction_ = 0;
  float restitution_ = 0;
  float max_linear_velocity_ = 0;
  // The one plain number in this class that does not start at zero.
  float max_angular_velocity_ = 31.415926F;
  float pen_depth_ = 0;
  std::uint8_t motion_system_ = 0;
  std::uint8_t unknown_byte_1_ = 0;
  std::uint8_t unknown_byte_2_ = 0;
  std::uint8_t quality_type_ = 0;
  std::uint32_t unknown_int_6_ = 0;
  std::uint32_t unknown_int_7_ = 0;
  std::uint32_t unknown_int_8_ = 0;
  // Counted links, while a constraint points back to its bodies with weak ones. Body and
  // constraint thus don't keep each other alive.
  std::vector<BlockRef<AbhkConstraint>> constraints_;
};

// Adds no fields. The type name alone tells it from its base in a file.
struct bhkRigidBodyT : Block<bhkRigidBodyT, bhkRigidBody, "bhkRigidBodyT"> {};

// Has a shape and a layer like a rigid body, but is numbered before its shape, since IsRigidBody
// does not include it.
struct bhkSimpleShapePhantom : Block<bhkSimpleShapePhantom, bhkEntity, "bhkSimpleShapePhantom"> {
  void Fields(FieldWalk& f);

  FixedArray<7, float> unknown_floats;
  // Three rows of five, so that with the seven before and the one after, the phantom adds 23
  // floats.
  FixedArray<3, FixedArray<5, float>> unknown_floats_2;
  float unknown_float = 0;
};

struct bhkCollisionObject : Block<bhkCollisionObject, NiCollisionObject, "bhkCollisionObject"> {};
struct bhkSPCollisionObject
    : Block<bhkSPCollisionObject, NiCollisionObject, "bhkSPCollisionObject"> {};

struct bhkBlendCollisionObject
    : Block<bhkBlendCollisionObject, NiCollisionObject, "bhkBlendCollisionObject"> {
  void Fields(FieldWalk& f);

  float unknown_float_1 = 0;
  float unknown_float_2 = 0;
};

struct bhkBlendController : Block<bhkBlendController, NiTimeController, "bhkBlendController"> {
  void Fields(FieldWalk& f);

  std::uint32_t unknown_int = 0;
};

}  // namespace nif
