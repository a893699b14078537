/*
 * Walks the stored fields of a scene object, finds its properties and works out its place in the
 * world. The parent link is not among the fields, so it has to be set through AssignParent.
 */
#include "nif/scene/av_object.h"

#include "nif/core/field_walk.h"
#include "nif/core/graph.h"
#include "nif/scene/node.h"

namespace nif {

void BoundingBox::Fields(FieldWalk& f) {
  f.Field("Unknown Int", unknown_int);
  f.Field("Translation", translation);
  f.Field("Rotation", rotation);
  f.Field("Radius", radius);
}

void NiAVObject::Fields(FieldWalk& f) {
  f.Field("Flags", flags_);
  f.Field("Translation", translation_);
  f.Field("Rotation", rotation_);
  f.Field("Scale", scale_);
  f.Field("Velocity", velocity_, Until(k4_2_2_0));
  f.List("Num Properties", "Properties", properties_);
  if (f.Covers(Until(k4_2_2_0))) {
    f.Field("Has Bounding Box", has_bounding_box_);
    // The box is a plain member and not a block, so its fields are walked in place.
    f.When(has_bounding_box_, [&] { bounding_box_.Fields(f); });
  }
  f.Field("Collision Data", collision_data_, Between(k10_0_1_0, k10_2_0_0));
  f.Field("Collision Object", collision_object_, Since(k20_0_0_4));
}

BlockRef<NiNode> NiAVObject::FetchParent() const { return Parent(); }

NiNode* NiAVObject::Parent() const { return parent_; }

// Changes this side alone and leaves the children of both nodes as they are.
void NiAVObject::AssignParent(NiNode* parent) { parent_ = parent; }

BlockRef<NiProperty> NiAVObject::FetchPropertyOfType(const BlockType& type) const {
  for (const BlockRef<NiProperty>& property : properties_) {
    // Skips null entries. A type derived from the wanted one does not match.
    if (property && property->IsExactly(type)) return property;
  }
  return nullptr;
}

Mat44f NiAVObject::FetchWorldTransform() const {
  auto line = FollowChain(this, [](const NiAVObject& object) { return object.Parent(); });
  Mat44f world = line.back()->FetchLocalTransform();
  // Goes from the root down to this object. For C under B under A it forms A, then B * A, then C *
  // (B * A). Without a parent the loop does not run.
  for (line.pop_back(); !line.empty(); line.pop_back()) {
    world = line.back()->FetchLocalTransform() * world;
  }
  return world;
}

}  // namespace nif
