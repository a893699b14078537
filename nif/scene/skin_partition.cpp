/*
 * Walks the pieces of a partitioned skin, each with its counts first and its lists after them. The
 * counts are derived from the lists rather than kept as members, so they follow each edit of the
 * lists.
 */
#include "nif/scene/skin_partition.h"

#include <numeric>

#include "nif/core/field_walk.h"
#include "nif/scene/mesh_fields.h"

namespace nif {

void SkinPartitionBlock::Fields(FieldWalk& f) {
  const auto count = [&](std::string_view label, std::size_t size) {
    return f.Count<std::uint16_t>(label, size);
  };
  // The vertex map alone supplies this count, which also sets the number of weight and bone index
  // rows.
  const ListCount vertex_count = count("Num Vertices", vertex_map.size());
  const ListCount triangle_count = count("Num Triangles", TriangleCount());
  const ListCount bone_count = count("Num Bones", bones.size());
  const ListCount strip_count = count("Num Strips", StripLengths(strips, strip_lengths).size());
  // The first row speaks for all of them, so rows of unequal length would not fit the count.
  const ListCount weight_count =
      count("Num Weights Per Vertex", vertex_weights.empty() ? 0 : vertex_weights.front().size());
  const auto row_length = [&](std::size_t) { return weight_count; };

  f.List("Bones", bones, bone_count);
  FlaggedInNewVersions(f, "Has Vertex Map", has_vertex_map, vertex_map,
                       [&] { f.List("Vertex Map", vertex_map, vertex_count); });
  FlaggedInNewVersions(f, "Has Vertex Weights", has_vertex_weights, vertex_weights,
                       [&] { f.Rows("Vertex Weights", vertex_weights, vertex_count, row_length); });
  StripFields(f, strip_count, strip_lengths, "Has Strips", has_strips, "Strips", strips);
  f.When(strip_count.value == 0, [&] { f.List("Triangles", triangles, triangle_count); });
  // Unlike the flags above, this one is walked directly, whatever the version.
  f.Field("Has Bone Indices", has_bone_indices);
  f.When(has_bone_indices, [&] { f.Rows("Bone Indices", bone_indices, vertex_count, row_length); });
}

std::uint16_t SkinPartitionBlock::TriangleCount() const {
  const std::vector<std::uint16_t> lengths = StripLengths(strips, strip_lengths);
  const std::size_t points = std::accumulate(lengths.begin(), lengths.end(), std::size_t{0});
  // A strip of n points makes n - 2 triangles: lengths 5 and 4 give 9 - 2 * 2 = 5.
  return static_cast<std::uint16_t>(lengths.empty() ? triangles.size()
                                                    : points - 2 * lengths.size());
}

void NiSkinPartition::Fields(FieldWalk& f) { f.Records("Num Skin Partition Blocks", partitions); }

}  // namespace nif
