// Named values that can be attached to any NiObjectNET.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "nif/core/links.h"
#include "nif/core/math.h"

namespace nif {

// A counted run of bytes. It isn't a block itself, so an owner walks it as part of its own fields,
// as NiBinaryExtraData does.
struct ByteBlock {
  void Fields(FieldWalk& f);

  std::vector<std::uint8_t> data;
};

// Base of the values below. It holds what ties a value to its object: a name in newer files, a
// link to the next value in older ones.
class NiExtraData : public AbstractBlock<NiExtraData, NiObject, "NiExtraData"> {
 public:
  void Fields(FieldWalk& f);
  std::string IdText() const override;

  std::string FetchName() const { return name_; }
  void AssignName(std::string name) { name_ = std::move(name); }
  BlockRef<NiExtraData> FetchNextExtraData() const { return next_; }
  void AssignNextExtraData(const BlockRef<NiExtraData>& next) { next_ = next; }

 private:
  std::string name_;
  // Counted, so the head of a chain keeps the rest alive. Stored up to 4.2.2.0.
  BlockRef<NiExtraData> next_;
};

class NiStringExtraData : public Block<NiStringExtraData, NiExtraData, "NiStringExtraData"> {
 public:
  void Fields(FieldWalk& f);

  std::string FetchStringData() const { return text_; }
  void AssignStringData(std::string text);

 private:
  std::uint32_t bytes_remaining_ = 0;
  std::string text_;
};

// The flags are kept as one 32-bit number, and the bits are passed on without a check of their
// meaning.
class BSXFlags : public Block<BSXFlags, NiExtraData, "BSXFlags"> {
 public:
  void Fields(FieldWalk& f);

  std::uint32_t FetchFlags() const { return flags_; }
  void AssignFlags(std::uint32_t flags) { flags_ = flags; }

 private:
  std::uint32_t flags_ = 0;
};

class NiBinaryExtraData : public Block<NiBinaryExtraData, NiExtraData, "NiBinaryExtraData"> {
 public:
  void Fields(FieldWalk& f);

  // Returns a copy, so a change to it has no effect until it is handed back to AssignData. The
  // other list getters here do the same.
  std::vector<std::uint8_t> FetchData() const { return bytes_.data; }
  void AssignData(std::vector<std::uint8_t> data) { bytes_.data = std::move(data); }

 private:
  ByteBlock bytes_;
};

class NiBooleanExtraData : public Block<NiBooleanExtraData, NiExtraData, "NiBooleanExtraData"> {
 public:
  void Fields(FieldWalk& f);

  // A stored byte other than 0 counts as true. Reading doesn't normalise it, so a 2 stays 2 until
  // a value is assigned.
  bool FetchBooleanData() const { return value_ != 0; }
  // Brings the byte to exactly 0 or 1.
  void AssignBooleanData(bool value) { value_ = value ? 1 : 0; }

 private:
  std::uint8_t value_ = 0;  // One byte even in the versions whose bools take four.
};

class NiColorExtraData : public Block<NiColorExtraData, NiExtraData, "NiColorExtraData"> {
 public:
  void Fields(FieldWalk& f);

  ColorRGBA FetchData() const { return color_; }
  void AssignData(const ColorRGBA& color) { color_ = color; }

 private:
  ColorRGBA color_;
};

class NiFloatExtraData : public Block<NiFloatExtraData, NiExtraData, "NiFloatExtraData"> {
 public:
  void Fields(FieldWalk& f);

  float FetchFloatData() const { return value_; }
  void AssignFloatData(float value) { value_ = value; }

 private:
  float value_ = 0;
};

class NiFloatsExtraData : public Block<NiFloatsExtraData, NiExtraData, "NiFloatsExtraData"> {
 public:
  void Fields(FieldWalk& f);

  std::vector<float> FetchData() const { return values_; }
  void AssignData(std::vector<float> values) { values_ = std::move(values); }

 private:
  std::vector<float> values_;
};

class NiIntegerExtraData : public Block<NiIntegerExtraData, NiExtraData, "NiIntegerExtraData"> {
 public:
  void Fields(FieldWalk& f);

  std::uint32_t FetchIntegerData() const { return value_; }
  void AssignIntegerData(std::uint32_t value) { value_ = value; }

 private:
  std::uint32_t value_ = 0;
};

class NiIntegersExtraData : public Block<NiIntegersExtraData, NiExtraData, "NiIntegersExtraData"> {
 public:
  void Fields(FieldWalk& f);

  std::vector<std::uint32_t> FetchData() const { return values_; }
  void AssignData(std::vector<std::uint32_t> values) { values_ = std::move(values); }

 private:
  std::vector<std::uint32_t> values_;
};

class NiStringsExtraData : public Block<NiStringsExtraData, NiExtraData, "NiStringsExtraData"> {
 public:
  void Fields(FieldWalk& f);

  std::vector<std::string> FetchData() const { return texts_; }
  void AssignData(std::vector<std::string> texts) { texts_ = std::move(texts); }

 private:
  std::vector<std::string> texts_;
};

class NiVectorExtraData : public Block<NiVectorExtraData, NiExtraData, "NiVectorExtraData"> {
 public:
  void Fields(FieldWalk& f);

  Vec3f FetchVectorData() const { return vector_; }
  void AssignVectorData(const Vec3f& vector) { vector_ = vector; }

 private:
  Vec3f vector_;
  // Has no accessor: it is 0 in a new block, and otherwise whatever was read.
  float unknown_float_ = 0;
};

class NiVertWeightsExtraData
    : public Block<NiVertWeightsExtraData, NiExtraData, "NiVertWeightsExtraData"> {
 public:
  void Fields(FieldWalk& f);

  std::vector<float> FetchWeights() const { return weights_; }
  void AssignWeights(std::vector<float> weights);

 private:
  // Not to be taken for a size: AssignWeights makes it 5 for three weights, while a read keeps the
  // file's value.
  std::uint32_t num_bytes_ = 0;
  std::vector<float> weights_;
};

struct BSBound : Block<BSBound, NiExtraData, "BSBound"> {
  void Fields(FieldWalk& f);

  // The length is fixed, so no count goes with it.
  FixedArray<6, float> unknown_floats;
};

// One entry of a BSFurnitureMarker, held by value in its list and not a block of its own.
struct MarkerPosition {
  void Fields(FieldWalk& f);

  Vec3f offset;
  std::uint16_t orientation = 0;
  std::uint8_t position_ref_1 = 0;
  std::uint8_t position_ref_2 = 0;
};

class BSFurnitureMarker : public Block<BSFurnitureMarker, NiExtraData, "BSFurnitureMarker"> {
 public:
  void Fields(FieldWalk& f);

  std::vector<MarkerPosition> FetchPositions() const { return positions_; }
  // Replaces the whole list; to change one position, fetch the list, edit it and assign it again.
  void AssignPositions(std::vector<MarkerPosition> positions) { positions_ = std::move(positions); }

 private:
  std::vector<MarkerPosition> positions_;
};

}  // namespace nif
