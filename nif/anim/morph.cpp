/*
 * Walks morph targets and their controller, and keeps every morph's vector list in step with the
 * one vertex count of the block. That count is stored once, ahead of the morphs, and is passed
 * down to each of them during the walk. The setters below hold the same rule in memory: a count
 * change resizes all lists, and a list of another length is refused.
 */
#include "nif/anim/morph.h"

#include <stdexcept>

#include "nif/core/field_walk.h"

namespace nif {

void Morph::Fields(FieldWalk& f, const ListCount& vertex_count) {
  f.Field("Frame Name", frame_name, Since(k10_1_0_106));
  if (f.Covers(Until(k10_0_1_2))) {
    // Unlike other tracks, this one stores its interpolation even without keys.
    const ListCount key_count = f.Count<std::uint32_t>("Num Morph Keys", track.keys.size());
    f.Field("Morph Interpolation", track.interpolation);
    f.Keys("Morph Keys", track.keys, key_count, track.interpolation);
  }
  f.Field("Unknown Int", unknown_int, Only(k10_1_0_106));
  // The list has no count of its own in the file, so its length comes from the enclosing
  // NiMorphData.
  f.List("Vectors", vectors, vertex_count);
}

void NiMorphData::Fields(FieldWalk& f) {
  const ListCount morph_count = f.Count<std::uint32_t>("Num Morphs", morphs_.size());
  f.Field("Num Vertices", vertex_count_);
  f.Field("Unknown Byte", unknown_byte_);
  // The vertex count is wrapped here, after its field was walked, so that a read passes on the
  // number just read.
  f.Records(morphs_, morph_count, ListCount::Of("Num Vertices", vertex_count_));
}

void NiMorphData::SetVertexCount(std::uint32_t count) {
  // Shrinking drops the vectors at the end of each morph; growing keeps the old ones and appends
  // new elements.
  for (Morph& morph : morphs_) morph.vectors.resize(count);
  vertex_count_ = count;
}

void NiMorphData::AssignMorphCount(std::uint32_t count) {
  morphs_.resize(count);
  // Morphs that were just added have no vectors yet. Going from 3 morphs to 5 with 100 vertices
  // gives the two new ones 100 vectors each and leaves the others as they are.
  SetVertexCount(vertex_count_);
}

void NiMorphData::AssignMorphVectors(std::size_t index, std::vector<Vec3f> vectors) {
  // The index is checked first, so a bad index throws std::out_of_range even if the size is wrong
  // too.
  Morph& morph = morphs_.at(index);
  if (vectors.size() != vertex_count_) {
    throw std::runtime_error(
        "Input array size must equal Vertex Count.  Call SetVertexCount() to resize.");
  }
  morph.vectors = std::move(vectors);
}

void NiGeomMorpherController::Fields(FieldWalk& f) {
  f.Field("Unknown", unknown_, Since(k10_1_0_0));
  f.Field("Unknown 2", unknown_2_, Only(k10_1_0_106));
  f.Field("Data", data_);
  f.Field("Unknown Byte", unknown_byte_);
  if (f.Covers(Since(k10_1_0_106))) f.List("Num Interpolators", "Interpolators", interpolators_);
  if (f.Covers(Since(k10_2_0_0))) f.List("Num Unknown Ints", "Unknown Ints", unknown_ints_);
}

}  // namespace nif
