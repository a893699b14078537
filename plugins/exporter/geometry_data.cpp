/*
 * Turns a face group into a geometry block, either as a plain triangle list or as strips. Visible
 * strips come from a generator that stitches them together, and collision strips from a second
 * stripper whose leftover triangles are strung into a last strip. Both strip paths end in
 * MakeStripsData, which checks the 16-bit counts before it makes the block. Every path copies the
 * vertices through AssignVertexLists, so any reordering has to be finished by then.
 */
#include "plugins/exporter/geometry_data.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "plugins/exporter/errors.h"
#include "strips/primitive_groups.h"
#include "strips/stripper.h"

namespace exporter {
namespace {

using strips::Indices;
using StripList = std::vector<Indices>;

Indices Flatten(const std::vector<nif::Triangle>& triangles) {
  Indices indices;
  indices.reserve(3 * triangles.size());
  for (const auto& [a, b, c] : triangles) indices.insert(indices.end(), {a, b, c});
  return indices;
}

void Remap(std::vector<strips::PrimitiveGroup>& primitives, std::vector<Vertex>& vertices) {
  auto remapped = strips::RemapIndices(primitives, vertices.size());
  // The vertices are moved within one list, so a copy is needed to read those that have already
  // been overwritten.
  const std::vector<Vertex> before = vertices;
  for (std::size_t k = 0; k < primitives.size(); ++k) {
    for (std::size_t j = 0; j < primitives[k].indices.size(); ++j) {
      // The same place in the old and the new lists names the same vertex. If old indices 5, 2, 7
      // become 0, 1, 2, then vertex 5 moves to place 0.
      vertices[remapped[k].indices[j]] = before[primitives[k].indices[j]];
    }
  }
  primitives = std::move(remapped);
}

StripList MakeTriangleStrips(FaceGroup& group, bool remap) {
  auto primitives =
      strips::GenerateStrips(Flatten(group.triangles), {.cache_size = 24, .stitch = true});
  // Reorders the caller's vertices too, to keep them in step with the new indices.
  if (remap) Remap(primitives, group.vertices);

  StripList list;
  for (strips::PrimitiveGroup& primitive : primitives) list.push_back(std::move(primitive.indices));
  return list;
}

// Every triangle starts at an even place, where it keeps its winding; the joins draw nothing.
Indices StringTogether(const Indices& triangles, const StripList& earlier) {
  Indices strip;
  // Repeats the end of the previous strip and the first new point. These two points put the first
  // triangle at place 2, which is even.
  if (!earlier.empty()) strip = {earlier.back().back(), triangles.front()};
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    // Three joining points after three corners keep the next start even. Triangles 0 1 2 and 3 4 5
    // become 0 1 2 2 3 3 3 4 5, with the second at place 6.
    if (i > 0) strip.insert(strip.end(), {triangles[i - 1], triangles[i], triangles[i]});
    strip.insert(strip.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
  }
  return strip;
}

StripList MakeCollisionStrips(const std::vector<nif::Triangle>& triangles) {
  namespace stripper = strips::triangle_stripper;
  StripList list;
  Indices loose;
  for (stripper::Primitive& primitive : stripper::tri_stripper(Flatten(triangles)).Strip()) {
    if (primitive.type == stripper::PrimitiveType::kTriangleStrip) {
      list.push_back(std::move(primitive.indices));
    } else {
      loose.insert(loose.end(), primitive.indices.begin(), primitive.indices.end());
    }
  }
  // Comes last because it takes up from the end of the last strip. StringTogether reads the first
  // loose index, so the list must not be empty.
  if (!loose.empty()) list.push_back(StringTogether(loose, list));
  return list;
}

template <class Projection>
auto Column(const FaceGroup& group, Projection projection) {
  // A projection to a member gives a reference; the decay leaves the plain value type for the
  // vector.
  std::vector<std::decay_t<std::invoke_result_t<Projection, const Vertex&>>> column(
      group.vertices.size());
  std::ranges::transform(group.vertices, column.begin(), projection);
  return column;
}

nif::ColorRGBA OpaqueColor(const Vertex& v) { return {v.color.r, v.color.g, v.color.b, 1}; }

void AssignVertexLists(nif::NiTriBasedGeomData& data, const FaceGroup& group) {
  data.AssignVertices(Column(group, &Vertex::position));
  data.AssignNormals(Column(group, &Vertex::normal));
  if (group.has_uvs) {
    data.ResizeUVSets(1);
    data.AssignUVSet(0, Column(group, &Vertex::uv));
  }
  if (group.has_colors) data.AssignVertexColors(Column(group, OpaqueColor));
}

nif::BlockRef<nif::NiTriStripsData> MakeStripsData(host::INode& node, const StripList& list,
                                                   const FaceGroup& group) {
  std::size_t triangles = 0;  // The file counts those that draw nothing too.
  for (const Indices& strip : list) {
    CheckCount(node, strip.size(), "strip points");
    // Nine points count as seven triangles. The subtraction is unsigned, so a strip needs at least
    // two points.
    triangles += strip.size() - 2;
  }
  // This limit holds for the sum over all strips, whereas the points are checked strip by strip.
  CheckCount(node, triangles, "strip triangles");

  nif::BlockRef data = nif::MakeBlock<nif::NiTriStripsData>();
  data->ResizeStrips(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) data->AssignStrip(i, list[i]);
  AssignVertexLists(*data, group);
  return data;
}

}  // namespace

nif::BlockRef<nif::NiTriShapeData> MakeTriangleData(const FaceGroup& group) {
  nif::BlockRef data = nif::MakeBlock<nif::NiTriShapeData>();
  data->AssignTriangles(group.triangles);
  AssignVertexLists(*data, group);
  return data;
}

nif::BlockRef<nif::NiTriStripsData> MakeVisibleStripsData(host::INode& node, FaceGroup group,
                                                          bool remap) {
  // Has to run before the vertices are copied, as a remap reorders them. The group is taken by
  // value, so a caller's own copy keeps its order.
  const StripList list = MakeTriangleStrips(group, remap);
  return MakeStripsData(node, list, group);
}

nif::BlockRef<nif::NiTriStripsData> MakeCollisionStripsData(host::INode& node,
                                                            const FaceGroup& group) {
  return MakeStripsData(node, MakeCollisionStrips(group.triangles), group);
}

}  // namespace exporter
