/*
 * Walks the fields that two widget nodes add; neither method calls its base type's Fields, so each
 * covers its own type's members.
 */
#include "nif/scene/widgets.h"

#include "nif/core/field_walk.h"

namespace nif {

void FxWidget::Fields(FieldWalk& f) {
  f.Field("Unknown1", unknown_1);
  f.Field("Unknown 292 Bytes", unknown_292_bytes);
}

void FxRadioButton::Fields(FieldWalk& f) {
  f.Field("Unknown Int 1", unknown_int_1);
  f.Field("Unknown Int  2", unknown_int_2);
  f.Field("Unknown Int 3", unknown_int_3);
  f.List("Num Unknown Links", "Unknown Links", unknown_links);
}

}  // namespace nif
