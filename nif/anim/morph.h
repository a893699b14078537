// The morph targets of a mesh, and the controller that blends them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "nif/anim/interpolators.h"
#include "nif/scene/object_net.h"

namespace nif {

// Stores a mesh's morph targets and the controller that refers to them. Each Morph has its own key
// track and vectors, while NiMorphData owns the list of them and the vertex count they share.
// Callers reach a morph by index through NiMorphData, which hands out copies, so that no caller
// can change the length of a vector list behind its back. NiGeomMorpherController links to that
// data and, for later versions, to a list of interpolators.
struct ListCount;

// Its Fields needs the vertex count from outside, so a Morph can't be walked alone.
struct Morph {
  void Fields(FieldWalk& f, const ListCount& vertex_count);

  std::string frame_name;
  KeyTrack<float> track;
  std::uint32_t unknown_int = 0;
  std::vector<Vec3f> vectors;
};

// Every morph has one vector for each vertex. An index beyond the morphs throws std::out_of_range.
class NiMorphData : public Block<NiMorphData, NiObject, "NiMorphData"> {
 public:
  void Fields(FieldWalk& f);

  std::uint32_t FetchVertexCount() const { return vertex_count_; }
  void SetVertexCount(std::uint32_t count);
  // Taken from the list itself, so there is no second number to keep in step.
  std::uint32_t FetchMorphCount() const { return static_cast<std::uint32_t>(morphs_.size()); }
  void AssignMorphCount(std::uint32_t count);

  KeyInterpolation FetchMorphInterpolation(std::size_t index) const {
    return morphs_.at(index).track.interpolation;
  }
  void AssignMorphInterpolation(std::size_t index, KeyInterpolation interpolation) {
    morphs_.at(index).track.interpolation = interpolation;
  }
  std::vector<AnimKey<float>> FetchMorphKeys(std::size_t index) const {
    return morphs_.at(index).track.keys;
  }
  // Any number of keys is accepted, unlike the vectors, whose number is fixed by the vertex count.
  void AssignMorphKeys(std::size_t index, std::vector<AnimKey<float>> keys) {
    morphs_.at(index).track.keys = std::move(keys);
  }
  std::vector<Vec3f> FetchMorphVectors(std::size_t index) const {
    return morphs_.at(index).vectors;
  }
  void AssignMorphVectors(std::size_t index, std::vector<Vec3f> vectors);

 private:
  std::uint32_t vertex_count_ = 0;
  std::uint8_t unknown_byte_ = 0;
  std::vector<Morph> morphs_;
};

class NiGeomMorpherController
    : public Block<NiGeomMorpherController, NiTimeController, "NiGeomMorpherController"> {
 public:
  void Fields(FieldWalk& f);

  BlockRef<NiMorphData> FetchData() const { return data_; }
  void AssignData(const BlockRef<NiMorphData>& data) { data_ = data; }
  std::vector<BlockRef<NiInterpolator>> FetchInterpolators() const { return interpolators_; }
  // The number isn't compared with the morph count of the data; a caller who wants them to match
  // must see to it.
  void AssignInterpolators(std::vector<BlockRef<NiInterpolator>> interpolators) {
    interpolators_ = std::move(interpolators);
  }

 private:
  std::uint16_t unknown_ = 0;
  std::uint8_t unknown_2_ = 0;
  BlockRef<NiMorphData> data_;
  std::uint8_t unknown_byte_ = 0;
  std::vector<BlockRef<NiInterpolator>> interpolators_;
  std::vector<std::uint32_t> unknown_ints_;
};

}  // namespace nif
