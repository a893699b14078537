/*
 * Passes the link to the shape before the layer number.
 */
#include "nif/havok/base.h"

#include "nif/core/field_walk.h"

namespace nif {

void bhkEntity::Fields(FieldWalk& f) {
  f.Field("Shape", shape_);
  f.Field("Layer", layer_);
}

}  // namespace nif
