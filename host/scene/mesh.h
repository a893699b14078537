// A triangle mesh held in memory.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "host/sdk/mesh.h"

namespace host {

// A mesh as it is modelled.
struct MeshData {
  std::vector<Point3> vertices;
  std::vector<Face> faces;
  std::vector<Point3> texture_vertices;
  std::vector<Corners> texture_faces;
  std::vector<Color> color_vertices;
  std::vector<Corners> color_faces;
  std::map<std::uint32_t, Point3> specified_normals;  // By vertex.
};

class TriangleMesh final : public Mesh {
 public:
  explicit TriangleMesh(MeshData data) : data_(std::move(data)) {}
  TriangleMesh(const TriangleMesh&) = delete;
  TriangleMesh& operator=(const TriangleMesh&) = delete;

  std::span<const Point3> Vertices() const override { return data_.vertices; }
  std::span<const Face> Faces() const override { return data_.faces; }
  std::span<const Point3> TextureVertices() const override { return data_.texture_vertices; }
  std::span<const Corners> TextureFaces() const override { return data_.texture_faces; }
  std::span<const Color> ColorVertices() const override { return data_.color_vertices; }
  std::span<const Corners> ColorFaces() const override { return data_.color_faces; }

  // The faces at a vertex that are joined by smoothing bits, directly or through one another, form
  // one surface, whose normal there is the mean of theirs.
  void buildNormals() override;
  std::span<const RenderVertex> RenderVertices() const override { return render_vertices_; }
  std::span<const Point3> FaceNormals() const override { return face_normals_; }

 private:
  MeshData data_;
  std::vector<Point3> face_normals_;
  std::vector<std::vector<RenderNormal>> surfaces_;  // By vertex.
  std::vector<RenderVertex> render_vertices_;        // Point into surfaces_.
};

}  // namespace host
