// NiAVObject, the base of everything that has a place in the scene.
#pragma once

#include <cstdint>
#include <vector>

#include "nif/core/math.h"
#include "nif/scene/collision.h"
#include "nif/scene/object_net.h"
#include "nif/scene/properties.h"

namespace nif {

class NiNode;

struct BoundingBox {
  void Fields(FieldWalk& f);

  std::uint32_t unknown_int = 1;
  Vec3f translation;
  Mat33f rotation;
  Vec3f radius;
};

class NiAVObject : public AbstractBlock<NiAVObject, NiObjectNET, "NiAVObject"> {
 public:
  void Fields(FieldWalk& f);

  std::uint16_t FetchFlags() const { return flags_; }
  void AssignFlags(std::uint16_t flags) { flags_ = flags; }
  Vec3f FetchTranslation() const { return translation_; }
  void AssignTranslation(const Vec3f& translation) { translation_ = translation; }
  Mat33f FetchRotation() const { return rotation_; }
  void AssignRotation(const Mat33f& rotation) { rotation_ = rotation; }
  float FetchScale() const { return scale_; }
  void AssignScale(float scale) { scale_ = scale; }
  Vec3f FetchVelocity() const { return velocity_; }
  void AssignVelocity(const Vec3f& velocity) { velocity_ = velocity; }

  BlockRef<NiNode> FetchParent() const;

  // The same without a reference, whose release would destroy a parent that nothing else counts.
  NiNode* Parent() const;

  // For NiNode, which keeps this in step with its children and effects.
  void AssignParent(NiNode* parent);

  // Leaves the collision object's own parent to the caller.
  void AssignCollisionObject(const BlockRef<NiCollisionObject>& object) {
    collision_object_ = object;
  }

  void AppendProperty(const BlockRef<NiProperty>& property) { properties_.push_back(property); }
  void RemoveProperty(const BlockRef<NiProperty>& property) { std::erase(properties_, property); }
  void ClearProperties() { properties_.clear(); }
  std::vector<BlockRef<NiProperty>> FetchProperties() const { return properties_; }

  // The first of exactly that type.
  BlockRef<NiProperty> FetchPropertyOfType(const BlockType& type) const;

  Mat44f FetchLocalTransform() const { return {translation_, rotation_, scale_}; }

  // Where the parents form a ring, each counts once.
  Mat44f FetchWorldTransform() const;

 private:
  std::uint16_t flags_ = 0;
  bool has_bounding_box_ = false;
  Vec3f translation_;
  Mat33f rotation_;
  float scale_ = 1;
  Vec3f velocity_;
  BoundingBox bounding_box_;
  std::vector<BlockRef<NiProperty>> properties_;
  BlockRef<NiCollisionData> collision_data_;
  BlockRef<NiCollisionObject> collision_object_;

  WeakLink<NiNode> parent_;
};

}  // namespace nif
