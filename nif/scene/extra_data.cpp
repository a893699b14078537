/*
 * Walks the stored form of the extra data blocks in file order, and keeps two derived byte counts
 * in step with their data. Lists are walked together with their count, so the size of the vector
 * is the source of that number.
 */
#include "nif/scene/extra_data.h"

#include "nif/core/field_walk.h"

namespace nif {

void ByteBlock::Fields(FieldWalk& f) { f.List("Data Size", "Data", data); }

void NiExtraData::Fields(FieldWalk& f) {
  f.Field("Name", name_, Since(k10_0_1_0));
  // The version ranges of name and link don't meet: old files chain their extra data, newer ones
  // name it.
  f.Field("Next Extra Data", next_, Until(k4_2_2_0));
}

// Adds the name in braces to the base text, so a block named Prop ends in " {Prop}" and an unnamed
// one in " {}".
std::string NiExtraData::IdText() const { return NiObject::IdText() + " {" + name_ + "}"; }

void NiStringExtraData::Fields(FieldWalk& f) {
  f.Field("Bytes Remaining", bytes_remaining_, Until(k4_2_2_0));
  f.Field("String Data", text_);
}

void NiStringExtraData::AssignStringData(std::string text) {
  text_ = std::move(text);
  // Counts the text and the four-byte length in front of it: "abc" gives 3 + 4 = 7.
  bytes_remaining_ = static_cast<std::uint32_t>(text_.size() + sizeof(std::uint32_t));
}

void BSXFlags::Fields(FieldWalk& f) { f.Field("Flags", flags_); }

void NiBinaryExtraData::Fields(FieldWalk& f) { bytes_.Fields(f); }

void NiBooleanExtraData::Fields(FieldWalk& f) { f.Field("Boolean Data", value_); }

void NiColorExtraData::Fields(FieldWalk& f) { f.Field("Data", color_); }

void NiFloatExtraData::Fields(FieldWalk& f) { f.Field("Float Data", value_); }

void NiFloatsExtraData::Fields(FieldWalk& f) { f.List("Num Floats", "Data", values_); }

void NiIntegerExtraData::Fields(FieldWalk& f) { f.Field("Integer Data", value_); }

void NiIntegersExtraData::Fields(FieldWalk& f) { f.List("Num Integers", "Data", values_); }

void NiStringsExtraData::Fields(FieldWalk& f) { f.List("Num Strings", "Data", texts_); }

void NiVectorExtraData::Fields(FieldWalk& f) {
  f.Field("Vector Data", vector_);
  f.Field("Unknown Float", unknown_float_);
}

void NiVertWeightsExtraData::Fields(FieldWalk& f) {
  f.Field("Num Bytes", num_bytes_);
  // The template argument makes the count 16 bits wide.
  f.List<std::uint16_t>("Num Vertices", "Weight", weights_);
}

// Three weights give 5. The size is cut to 16 bits before 2 is added, so the sum needs the wider
// member.
void NiVertWeightsExtraData::AssignWeights(std::vector<float> weights) {
  weights_ = std::move(weights);
  // Not the size in bytes, but stored files hold this value and no reader goes by it.
  num_bytes_ = static_cast<std::uint16_t>(weights_.size()) + 2U;
}

void BSBound::Fields(FieldWalk& f) { f.Field("Unknown Floats", unknown_floats); }

void MarkerPosition::Fields(FieldWalk& f) {
  f.Field("Offset", offset);
  f.Field("Orientation", orientation);
  f.Field("Position Ref 1", position_ref_1);
  f.Field("Position Ref 2", position_ref_2);
}

void BSFurnitureMarker::Fields(FieldWalk& f) { f.Records("Num Positions", positions_); }

}  // namespace nif
