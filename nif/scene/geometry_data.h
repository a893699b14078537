// The vertices of a mesh, with its triangles as a list or as strips.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "nif/core/links.h"
#include "nif/core/math.h"

namespace nif {

struct ListCount;

class NiTriBasedGeomData
    : public AbstractBlock<NiTriBasedGeomData, NiObject, "NiTriBasedGeomData"> {
 public:
  void Fields(FieldWalk& f);

  virtual std::vector<Triangle> TriangleList() const { return {}; }

  // Comes first: it empties the normals, the colours and each UV set. Sets the bounding sphere.
  virtual void AssignVertices(std::vector<Vec3f> vertices);

  // One for each vertex, or none.
  void AssignNormals(std::vector<Vec3f> normals);
  void AssignVertexColors(std::vector<ColorRGBA> colors);

  // Each set must be assigned before the block is written.
  void ResizeUVSets(std::size_t count);
  void AssignUVSet(std::size_t index, std::vector<UVCoord> uvs);

  Vec3f FetchCenter() const { return center_; }
  float FetchRadius() const { return radius_; }

 protected:
  const std::vector<Vec3f>& Vertices() const { return vertices_; }

  // "Num Vertices", for the lists that classes below keep for each vertex.
  ListCount VertexCount() const;

 private:
  // The vertices held, or else the ones that the file counted.
  std::size_t CountedVertices() const {
    return vertices_.empty() ? unheld_vertex_count_ : vertices_.size();
  }
  void RequireNoneOrOnePerVertex(std::size_t size) const;
  void FitBoundingSphere();

  std::string name_;
  // A file may count vertices that it doesn't hold, as particle data does whose positions come at
  // run time, and still keep lists of that length.
  std::uint16_t unheld_vertex_count_ = 0;
  std::uint16_t unknown_short_1_ = 0;
  bool has_vertices_ = false;
  std::vector<Vec3f> vertices_;
  std::uint8_t unknown_byte_ = 0;
  bool has_normals_ = false;
  std::vector<Vec3f> normals_;
  std::vector<Vec3f> unknown_vectors_1_;
  std::vector<Vec3f> unknown_vectors_2_;
  Vec3f center_;
  float radius_ = 0;
  bool has_colors_ = false;
  std::vector<ColorRGBA> colors_;
  bool has_uv_ = false;
  std::vector<std::vector<UVCoord>> uv_sets_;
  std::uint16_t unknown_short_2_ = 0;
  BlockRef<NiObject> unknown_link_;
};

struct MatchGroup {
  void Fields(FieldWalk& f);

  std::vector<std::uint16_t> vertex_indices;
};

class NiTriShapeData : public Block<NiTriShapeData, NiTriBasedGeomData, "NiTriShapeData"> {
 public:
  void Fields(FieldWalk& f);

  std::vector<Triangle> TriangleList() const override { return triangles_; }
  void AssignTriangles(std::vector<Triangle> triangles);

  // Also drops the match groups.
  void AssignVertices(std::vector<Vec3f> vertices) override;

  // Gives each vertex the list of all that stand at exactly its position.
  void BuildMatchGroups();
  bool HasMatchGroups() const { return !match_groups_.empty(); }

 private:
  std::uint32_t num_triangle_points_ = 0;
  bool has_triangles_ = false;
  std::vector<Triangle> triangles_;
  std::vector<MatchGroup> match_groups_;
};

class NiTriStripsData : public Block<NiTriStripsData, NiTriBasedGeomData, "NiTriStripsData"> {
 public:
  void Fields(FieldWalk& f);

  // All in one winding, the degenerate ones included.
  std::vector<Triangle> TriangleList() const override;

  std::size_t FetchNumStrips() const { return strips_.size(); }
  void ResizeStrips(std::size_t count);
  std::vector<std::uint16_t> FetchStrip(std::size_t index) const { return strips_.at(index); }
  void AssignStrip(std::size_t index, std::vector<std::uint16_t> points);

  // Two less than its points for each strip, modulo 65536.
  std::uint16_t CountStripTriangles() const;

 private:
  void CountPoints();

  std::uint16_t num_triangles_ = 0;
  std::vector<std::uint16_t> lengths_as_read_;
  bool has_points_ = false;
  std::vector<std::vector<std::uint16_t>> strips_;

  std::size_t point_count_ = 0;  // Of all strips, so that assigning one need not visit the others.
};

}  // namespace nif
