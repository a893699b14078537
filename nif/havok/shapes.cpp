/*
 * Lists the stored fields of the shapes with one material, in file order. The material belongs to
 * the common base, so the methods of the derived shapes don't mention it. Boxes and capsules share
 * a helper for their unknown shorts.
 */
#include "nif/havok/shapes.h"

#include "nif/core/field_walk.h"

namespace nif {
namespace {

// Passes the four shorts as single fields with a name each, not as one array, and fills the array
// of the caller by reference.
void UnknownShorts(FieldWalk& f, FixedArray<4, std::uint16_t>& shorts) {
  f.Field("Unknown Short 1", shorts[0]);
  f.Field("Unknown Short 2", shorts[1]);
  f.Field("Unknown Short 3", shorts[2]);
  f.Field("Unknown Short 4", shorts[3]);
}

}  // namespace

void bhkSphereRepShape::Fields(FieldWalk& f) { f.Field("Material", material_); }

void bhkSphereShape::Fields(FieldWalk& f) { f.Field("Radius", radius_); }

void bhkBoxShape::Fields(FieldWalk& f) {
  f.Field("Unknown Float 1", unknown_float_1_);
  UnknownShorts(f, unknown_shorts_);
  f.Field("Dimensions", dimensions_);
  f.Field("Unknown Float 2", unknown_float_2_);
}

void bhkCapsuleShape::Fields(FieldWalk& f) {
  // The three radii are independent values in the file; none is worked out from the others.
  f.Field("Radius", radius_);
  UnknownShorts(f, unknown_shorts_);
  f.Field("First Point", first_point_);
  f.Field("Radius 1", radius_1_);
  f.Field("Second Point", second_point_);
  f.Field("Radius 2", radius_2_);
}

void bhkNiTriStripsShape::Fields(FieldWalk& f) {
  f.Field("Unknown Float 1", unknown_float_1_);
  f.Field("Unknown Int 1", unknown_int_1_);
  f.Field("Unknown Ints 1", unknown_ints_1_);
  f.Field("Unknown Int 2", unknown_int_2_);
  f.Field("Scale", scale_);
  f.Field("Unknown Int 3", unknown_int_3_);
  // Each entry is a link to a block of geometry, so the strips themselves are not stored here.
  f.List("Num Strips Data", "Strips Data", strips_data_);
  f.List("Num Unknown Ints 2", "Unknown Ints 2", unknown_ints_2_);
}

void bhkConvexVerticesShape::Fields(FieldWalk& f) {
  f.Field("Unknown Floats 1", unknown_floats_1);
  // The two lists have separate counts and may differ in length.
  f.List("Num 1", "Unknown Vectors 1", unknown_vectors_1);
  f.List("Num 2", "Unknown Vectors 2", unknown_vectors_2);
}

void bhkMultiSphereShape::Fields(FieldWalk& f) {
  f.Field("Unknown Float 1", unknown_float_1);
  f.Field("Unknown Float 2", unknown_float_2);
  f.Field("Unknown Float 3", unknown_float_3);
  f.Field("Unknown Int 2", unknown_int_2);
  f.Field("Unknown Floats", unknown_floats);
}

}  // namespace nif
