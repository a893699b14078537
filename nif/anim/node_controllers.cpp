/*
 * Walks the fields of the node and bone controllers in file order. Each Fields names only the
 * members its own class adds, so a derived controller leaves those of its base to the base's
 * Fields.
 */
#include "nif/anim/node_controllers.h"

#include "nif/core/field_walk.h"

namespace nif {

void NiKeyframeController::Fields(FieldWalk& f) { f.Field("Data", data_); }

void BSKeyframeController::Fields(FieldWalk& f) { f.Field("Data 2", data_2); }

void NiPathController::Fields(FieldWalk& f) {
  f.Field("Unknown Short 2", unknown_short_2_, Since(k10_1_0_0));
  f.Field("Unknown Int 1", unknown_int_1_);
  f.Field("Unknown Int 2", unknown_int_2_);
  f.Field("Unknown Int 3", unknown_int_3_);
  f.Field("Unknown Short", unknown_short_);
  f.Field("Pos Data", pos_data_);
  f.Field("Float Data", float_data_);
}

void NiLookAtController::Fields(FieldWalk& f) {
  f.Field("Unknown1", unknown_1, Since(k10_1_0_0));
  f.Field("Look At Node", look_at_node);
}

void NiMultiTargetTransformController::Fields(FieldWalk& f) {
  // The count is a 16-bit one, which limits the list to 65,535 targets.
  f.List<std::uint16_t>("Num Extra Targets", "Extra Targets", extra_targets);
}

void NodeGroup::Fields(FieldWalk& f) { f.List("Num Nodes", "Nodes", nodes); }

void LinkPair::Fields(FieldWalk& f) {
  f.Field("Shape", shape);
  f.Field("Skin Instance", skin_instance);
}

void ShapeGroup::Fields(FieldWalk& f) { f.Records("Num Link Pairs", link_pairs); }

void ABoneLODController::Fields(FieldWalk& f) {
  f.Field("Unknown Int 1", unknown_int_1);
  // The count is walked apart from its records because another number lies between them in the
  // file; moving either line would shift everything after it.
  const ListCount group_count = f.Count<std::uint32_t>("Num Node Groups", node_groups.size());
  f.Field("Unknown Int 2", unknown_int_2);
  f.Records(node_groups, group_count);
}

void NiBoneLODController::Fields(FieldWalk& f) {
  // Two levels of nesting follow: each group walks its own count and then its link pairs.
  f.Records("Num Shape Groups", shape_groups);
  f.List("Num Shape Groups 2", "Shape Groups 2", shape_groups_2);
}

}  // namespace nif
