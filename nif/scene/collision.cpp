/*
 * Lays out the stored fields of both kinds of collision block in file order.
 */
#include "nif/scene/collision.h"

#include "nif/core/field_walk.h"
#include "nif/scene/node.h"

namespace nif {

void NiCollisionData::Fields(FieldWalk& f) {
  f.Field("Target Node", target_node);
  f.Field("Unknown2", unknown_2);
  f.Field("Unknown3", unknown_3);
  f.Field("Collision Type", collision_type);
  // The type is walked just above because it picks what follows: two fields for 0, one array for 1
  // or 2, and nothing for other values.
  f.When(collision_type == 0, [&] {
    f.Field("Unknown5", unknown_5);
    f.Field("Unknown7", unknown_7);
  });
  f.When(collision_type == 2, [&] { f.Field("Unknown6", unknown_6); });
  f.When(collision_type == 1, [&] { f.Field("Unknown8", unknown_8); });
}

void NiCollisionObject::Fields(FieldWalk& f) {
  f.Field("Parent", parent_);
  f.Field("Unknown Short", unknown_short_);
  f.Field("Body", body_);
}

void NiCollisionObject::AssignParent(NiAVObject* parent) { parent_ = parent; }

}  // namespace nif
