/*
 * Lists the stored fields of the wrapping and gathering shapes and of the packed mesh, in file
 * order. The mesh is split over two blocks: the shape carries subparts and scale, and links to the
 * data with triangles and vertices.
 */
#include "nif/havok/composite_shapes.h"

#include "nif/core/field_walk.h"

namespace nif {

void bhkTransformShape::Fields(FieldWalk& f) {
  f.Field("Unknown Float 1", unknown_float_1);
  f.Field("Unknown Float 2", unknown_float_2);
  f.Field("Unknown Float 3", unknown_float_3);
  f.Field("Transform", transform);
}

void bhkMoppBvTreeShape::Fields(FieldWalk& f) {
  f.Field("Shape", shape);
  f.Field("Material", material);
  f.Field("Unknown Bytes 1", unknown_bytes_1);
  f.Field("Unknown Float", unknown_float);
  f.List("Num Unknown Bytes 2", "Unknown Bytes 2", unknown_bytes_2);
  f.Field("Unknown Vector", unknown_vector);
  f.Field("Unknown Float 2", unknown_float_2);
}

void bhkListShape::Fields(FieldWalk& f) {
  f.List("Num Sub Shapes", "Sub Shapes", sub_shapes);
  f.Field("Material", material);
  f.Field("Unknown Floats", unknown_floats);
  f.List("Num Unknown Ints", "Unknown Ints", unknown_ints);
}

// Called for each triangle of the list, so this order repeats inside the file for every entry.
void PackedTriangle::Fields(FieldWalk& f) {
  f.Field("Triangle", triangle);
  f.Field("Unknown Short", unknown_short);
  f.Field("Normal", normal);
}

void hkPackedNiTriStripsData::Fields(FieldWalk& f) {
  f.Records("Num Triangles", triangles);
  f.List("Num Vertices", "Vertices", vertices);
}

void bhkPackedNiTriStripsShape::Fields(FieldWalk& f) {
  // The count takes 16 bits here, so 65535 subparts fit and one more makes the writing fail.
  f.List<std::uint16_t>("Num Subparts", "Subparts", subparts);
  f.Field("Unknown Floats", unknown_floats);
  f.Field("Scale", scale);
  f.Field("Unknown Floats 2", unknown_floats_2);
  f.Field("Data", data);
}

}  // namespace nif
