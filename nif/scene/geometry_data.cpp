/*
 * Stores the vertices and triangles of a mesh, and keeps the counts and flags of the file in step
 * with the lists. The vertex count governs the rest: normals, colours and UV sets are checked
 * against it, so vertices are assigned first. Triangle data holds a plain list and can group
 * coinciding vertices. Strip data keeps a running sum of points, from which it derives its
 * triangle count and the room to reserve for the expanded list.
 */
#include "nif/scene/geometry_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>

#include "nif/core/field_walk.h"
#include "nif/scene/mesh_fields.h"

namespace nif {
namespace {

// Counts and vertex indices take 16 bits in the file, so triangles and match groups are held to
// this.
constexpr std::size_t kLargestCount = std::numeric_limits<std::uint16_t>::max();
constexpr std::size_t kUVSetCountBits = 0x3F;
constexpr std::uint8_t kHasUnknownVectors = 0x10;

}  // namespace

void NiTriBasedGeomData::Fields(FieldWalk& f) {
  f.Field("Name", name_, Since(k10_2_0_0));
  const ListCount count = f.Count<std::uint16_t>("Num Vertices", CountedVertices());
  // If a file counts 5 vertices but holds none, vertices_ stays empty and this 5 remains the count
  // for later checks and writes.
  if (f.Reading()) unheld_vertex_count_ = static_cast<std::uint16_t>(count.value);
  f.Field("Unknown Short 1", unknown_short_1_, Since(k10_1_0_0));
  f.OptionalList("Has Vertices", has_vertices_, "Vertices", vertices_, count);

  ListCount uv_set_count;
  if (f.Covers(Since(k10_0_1_0))) {
    uv_set_count = f.Count<std::uint8_t>("Num UV Sets 2", uv_sets_.size());
    // The low six bits alone count the sets: a byte of 0x41 means 1 set. The limit is lowered to
    // match.
    uv_set_count.value &= kUVSetCountBits;
    uv_set_count.limit = kUVSetCountBits;
    f.Field("Unknown Byte", unknown_byte_);
  }
  f.OptionalList("Has Normals", has_normals_, "Normals", normals_, count);
  if (f.Covers(Since(k10_1_0_0))) {
    // Needs the byte and the normals flag, both walked by now; the two lists are as long as the
    // vertex count.
    f.When(has_normals_ && (unknown_byte_ & kHasUnknownVectors) != 0, [&] {
      f.List("Unknown Vectors 1", unknown_vectors_1_, count);
      f.List("Unknown Vectors 2", unknown_vectors_2_, count);
    });
  }
  f.Field("Center", center_);
  f.Field("Radius", radius_);
  f.OptionalList("Has Vertex Colors", has_colors_, "Vertex Colors", colors_, count);

  if (f.Covers(Until(k4_2_2_0)))
    uv_set_count = f.Count<std::uint16_t>("Num UV Sets", uv_sets_.size());
  // Doesn't guard the sets below, which go by their count and the version.
  f.Field("Has UV", has_uv_, Until(k4_0_0_2));
  if (f.Covers(Until(k4_2_2_0)) || f.Covers(Since(k10_0_1_0))) {
    // A set has one entry per vertex, so the row length is the same whatever the index.
    f.Rows("UV Sets", uv_sets_, uv_set_count, [&](std::size_t) { return count; });
  }
  f.Field("Unknown Short 2", unknown_short_2_, Since(k10_0_1_0));
  f.Field("Unknown Link", unknown_link_, Since(k20_0_0_4));
}

ListCount NiTriBasedGeomData::VertexCount() const {
  return ListCount::Of("Num Vertices", static_cast<std::uint16_t>(CountedVertices()));
}

void NiTriBasedGeomData::AssignVertices(std::vector<Vec3f> vertices) {
  vertices_ = std::move(vertices);
  has_vertices_ = !vertices_.empty();
  // Drops a count left from a file, so that an empty list now really means 0 vertices.
  unheld_vertex_count_ = 0;
  AssignNormals({});
  AssignVertexColors({});
  // The number of sets stays, but their old coordinates no longer fit the vertices and must be
  // assigned anew.
  for (std::vector<UVCoord>& uvs : uv_sets_) uvs.clear();
  FitBoundingSphere();
}

// Around the middle of the bounding box, which is quick and near enough to the smallest sphere.
void NiTriBasedGeomData::FitBoundingSphere() {
  // Starting from the first vertex keeps the box from being stretched to the origin. With no
  // vertices the loops do nothing and the radius is 0.
  Vec3f low = vertices_.empty() ? Vec3f() : vertices_.front();
  Vec3f high = low;
  for (const Vec3f& v : vertices_) {
    low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
    high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
  }
  center_ = (high + low) / 2;

  float farthest = 0;
  // Compares squared distances, so one root at the end is enough. Vertices at x = 0 and x = 4 give
  // a centre of 2, a largest square of 4 and a radius of 2.
  for (const Vec3f& v : vertices_) farthest = std::max(farthest, (center_ - v).Dot(center_ - v));
  radius_ = std::sqrt(farthest);
}

void NiTriBasedGeomData::RequireNoneOrOnePerVertex(std::size_t size) const {
  if (size != 0 && size != CountedVertices()) {
    throw std::runtime_error("Vector size must equal Vertex Count or zero.");
  }
}

void NiTriBasedGeomData::AssignNormals(std::vector<Vec3f> normals) {
  RequireNoneOrOnePerVertex(normals.size());
  normals_ = std::move(normals);
  has_normals_ = !normals_.empty();
}

void NiTriBasedGeomData::AssignVertexColors(std::vector<ColorRGBA> colors) {
  RequireNoneOrOnePerVertex(colors.size());
  colors_ = std::move(colors);
  has_colors_ = !colors_.empty();
}

void NiTriBasedGeomData::ResizeUVSets(std::size_t count) {
  uv_sets_.resize(count);
  has_uv_ = count != 0;
}

void NiTriBasedGeomData::AssignUVSet(std::size_t index, std::vector<UVCoord> uvs) {
  // Unlike normals and colours, an empty set is refused unless the vertex count is 0. The index
  // must lie below the count given to ResizeUVSets, or at() throws.
  if (uvs.size() != CountedVertices())
    throw std::runtime_error("Vector size must equal Vertex Count.");
  uv_sets_.at(index) = std::move(uvs);
}

void MatchGroup::Fields(FieldWalk& f) {
  f.List<std::uint16_t>("Num Vertices", "Vertex Indices", vertex_indices);
}

void NiTriShapeData::Fields(FieldWalk& f) {
  // The count comes ahead of the point count and the flag, so it is taken here and used by the
  // list further down.
  const ListCount count = f.Count<std::uint16_t>("Num Triangles", triangles_.size());
  f.Field("Num Triangle Points", num_triangle_points_);
  FlaggedInNewVersions(f, "Has Triangles", has_triangles_, triangles_,
                       [&] { f.List("Triangles", triangles_, count); });
  f.Records<std::uint16_t>("Num Match Groups", match_groups_);
}

void NiTriShapeData::AssignTriangles(std::vector<Triangle> triangles) {
  if (triangles.size() > kLargestCount) {
    throw std::runtime_error("Invalid Triangle Count: must be between 0 and 65535.");
  }
  triangles_ = std::move(triangles);
  has_triangles_ = !triangles_.empty();
  // Three points for each triangle, so 4 triangles give 12. After the check above the product fits
  // easily.
  num_triangle_points_ = static_cast<std::uint32_t>(3 * triangles_.size());
}

void NiTriShapeData::AssignVertices(std::vector<Vec3f> vertices) {
  NiTriBasedGeomData::AssignVertices(std::move(vertices));
  // The groups hold indices into the old vertices, so they can't outlive them.
  match_groups_ = std::vector<MatchGroup>();
}

void NiTriShapeData::BuildMatchGroups() {
  const std::vector<Vec3f>& vertices = Vertices();
  if (vertices.size() > kLargestCount) {
    throw std::runtime_error("Match groups can name at most 65535 vertices.");
  }
  // Keys are compared exactly, without a tolerance; 0 and -0 compare equal and so share a group.
  std::map<std::array<float, 3>, MatchGroup> by_position;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const auto [x, y, z] = vertices[i];
    // NaN matches nothing, and has no place in an order.
    if (std::isnan(x) || std::isnan(y) || std::isnan(z)) continue;
    by_position[{x, y, z}].vertex_indices.push_back(static_cast<std::uint16_t>(i));
  }
  // One group per vertex, in vertex order. A vertex with a NaN coordinate keeps the empty group
  // made here.
  match_groups_.assign(vertices.size(), {});
  for (const auto& [position, group] : by_position) {
    // Each member gets its own copy of the full group. If vertices 0 and 2 coincide and 1 stands
    // apart, the groups are {0, 2}, {1} and {0, 2}.
    for (const std::uint16_t i : group.vertex_indices) match_groups_[i] = group;
  }
}

void NiTriStripsData::Fields(FieldWalk& f) {
  f.Field("Num Triangles", num_triangles_);
  const ListCount count =
      f.Count<std::uint16_t>("Num Strips", StripLengths(strips_, lengths_as_read_).size());
  StripFields(f, count, lengths_as_read_, "Has Points", has_points_, "Points", strips_);
  // The strips were just replaced, so the running sum is taken afresh. The triangle count stays as
  // the file gave it.
  if (f.Reading()) CountPoints();
}

std::vector<Triangle> NiTriStripsData::TriangleList() const {
  std::vector<Triangle> triangles;
  // An upper bound, since a strip gives two triangles fewer than it has points.
  triangles.reserve(point_count_);
  for (const std::vector<std::uint16_t>& strip : strips_) {
    // Starts at the third point, so a strip of fewer than three gives nothing.
    for (std::size_t i = 2; i < strip.size(); ++i) {
      Triangle& triangle = triangles.emplace_back(Triangle{strip[i - 2], strip[i - 1], strip[i]});
      // Neighbours in a strip turn opposite ways, so the ends of each second triangle are swapped:
      // points 0, 1, 2, 3 give (0, 1, 2) and (3, 2, 1).
      if (i % 2 == 1) std::swap(triangle.a, triangle.c);
    }
  }
  return triangles;
}

void NiTriStripsData::ResizeStrips(std::size_t count) {
  strips_.resize(count);
  // Lengths taken from a file no longer describe the resized list.
  lengths_as_read_.clear();
  CountPoints();
  num_triangles_ = CountStripTriangles();
}

void NiTriStripsData::AssignStrip(std::size_t index, std::vector<std::uint16_t> points) {
  std::vector<std::uint16_t>& strip = strips_.at(index);
  // Must come before the move, while the old size is still known. For a shorter strip the unsigned
  // difference wraps, but the sum comes out right: 10 points with a strip going from 5 to 3 give
  // 8.
  point_count_ += points.size() - strip.size();
  strip = std::move(points);
  // Set here but not cleared: an empty strip says nothing about the others.
  if (!strip.empty()) has_points_ = true;
  num_triangles_ = CountStripTriangles();
}

std::uint16_t NiTriStripsData::CountStripTriangles() const {
  // Strips of 5 and 4 points give 9 - 4 = 5 triangles. An empty strip takes 2 off, so the number
  // settles once all strips are assigned.
  return static_cast<std::uint16_t>(point_count_ - 2 * strips_.size());
}

void NiTriStripsData::CountPoints() {
  point_count_ = 0;
  for (const std::vector<std::uint16_t>& strip : strips_) point_count_ += strip.size();
}

}  // namespace nif
