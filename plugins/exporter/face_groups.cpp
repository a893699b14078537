#include "plugins/exporter/face_groups.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <utility>

#include "plugins/exporter/errors.h"
#include "plugins/exporter/host_values.h"
#include "plugins/exporter/materials.h"

namespace exporter {
namespace {

using host::INode;
using host::Matrix3;
using host::Mesh;
using host::Point3;

// A node's object as a triangle mesh, for as long as this lives.
class EvaluatedMesh {
 public:
  explicit EvaluatedMesh(INode& node) : source_(GeometryOf(node)) {
    if (source_ == nullptr) return;
    converted_ =
        static_cast<host::TriObject*>(source_->ConvertToType(kTime, host::kTriObjectClass));
  }
  EvaluatedMesh(const EvaluatedMesh&) = delete;
  EvaluatedMesh& operator=(const EvaluatedMesh&) = delete;
  ~EvaluatedMesh() {
    if (converted_ != nullptr && converted_ != source_) converted_->DeleteMe();
  }

  // The mesh with its normals built; null when the object does not convert.
  const Mesh* Build() {
    if (converted_ == nullptr) return nullptr;
    Mesh& mesh = converted_->GetMesh();
    mesh.buildNormals();
    return &mesh;
  }

 private:
  host::Object* source_;
  host::TriObject* converted_ = nullptr;
};

bool HasNegativeParity(const Matrix3& m) { return DotProd(CrossProd(m[0], m[1]), m[2]) < 0; }

Point3 CornerNormal(const Mesh& mesh, std::size_t face, std::uint32_t vertex) {
  const host::RenderVertex& normals = mesh.RenderVertices()[vertex];
  if ((normals.flags & host::RenderVertex::kSpecified) != 0) return normals.first.normal;

  const std::uint32_t smoothing_group = mesh.Faces()[face].smoothing_group;
  if (normals.NormalCount() == 1 && smoothing_group != 0) return normals.first.normal;

  Point3 normal = mesh.FaceNormals()[face];
  for (const host::RenderNormal& candidate : normals.further) {
    if ((candidate.smoothing_group & smoothing_group) != 0) normal = candidate.normal;
  }
  return normal;
}

// The file's V axis runs against the host's.
Matrix3 UVTransform(host::Mtl* material) {
  Matrix3 transform;
  if (host::Texmap* bitmap = FindBitmapTexture(material)) bitmap->GetUVTransform(transform);
  return transform * host::ScaleMatrix({1, -1, 1});
}

// What the vertices of a group take from the mesh beside position and normal.
struct Channels {
  std::optional<Matrix3> uv_transform;
  bool colors = false;
};

Vertex CornerVertex(const Mesh& mesh, std::size_t face, std::size_t corner,
                    const Channels& channels) {
  const std::uint32_t index = mesh.Faces()[face].vertices[corner];
  Vertex vertex;
  vertex.position = ToVec3f(mesh.Vertices()[index]);
  vertex.normal = ToVec3f(CornerNormal(mesh, face, index));
  if (channels.uv_transform) {
    const Point3 uv =
        mesh.TextureVertices()[mesh.TextureFaces()[face][corner]] * *channels.uv_transform;
    vertex.uv = {uv.x, uv.y};
  }
  if (channels.colors)
    vertex.color = ToColorRGB(mesh.ColorVertices()[mesh.ColorFaces()[face][corner]]);
  return vertex;
}

FaceGroup WeldFaces(INode& node, const Mesh& mesh, std::span<const std::size_t> faces,
                    const Channels& channels, float threshold) {
  const bool mirrored = HasNegativeParity(node.GetObjTMAfterWSM(kTime));
  Welder welder(threshold);
  const auto add_corner = [&](std::size_t face, std::size_t k) {
    const std::size_t index =
        welder.AddWeldedVertex(CornerVertex(mesh, face, mirrored ? 2 - k : k, channels));
    CheckCount(node, index + 1, "vertices");
    return static_cast<std::uint16_t>(index);
  };

  std::vector<nif::Triangle> triangles;
  triangles.reserve(faces.size());
  for (const std::size_t face : faces) {
    triangles.push_back({add_corner(face, 0), add_corner(face, 1), add_corner(face, 2)});
  }
  return {std::move(welder).TakeVertices(), std::move(triangles), channels.uv_transform.has_value(),
          channels.colors};
}

}  // namespace

host::Object* GeometryOf(INode& node) {
  host::Object* object = node.EvalWorldState(kTime).obj;
  return object != nullptr && object->SuperClassID() == host::kGeometrySuperClass ? object
                                                                                  : nullptr;
}

std::optional<std::map<int, FaceGroup>> CollectFaceGroups(INode& node,
                                                          const ExporterSettings& settings) {
  EvaluatedMesh evaluated(node);
  const Mesh* mesh = evaluated.Build();
  if (mesh == nullptr) return std::nullopt;

  host::Mtl* material = node.GetMtl();
  const int slots = std::max(material != nullptr ? material->NumSubMtls() : 0, 1);
  std::map<int, std::vector<std::size_t>> faces_by_index;
  for (std::size_t face = 0; face < mesh->Faces().size(); ++face) {
    faces_by_index[mesh->Faces()[face].MaterialId() % slots].push_back(face);
  }

  std::map<int, FaceGroup> groups;
  for (const auto& [index, faces] : faces_by_index) {
    Channels channels;
    if (!mesh->TextureFaces().empty())
      channels.uv_transform = UVTransform(FaceMaterial(node, index));
    channels.colors = settings.vertexColors && !mesh->ColorFaces().empty();
    groups[index] = WeldFaces(node, *mesh, faces, channels, settings.weldThreshold);
  }
  return groups;
}

std::optional<FaceGroup> CollectCollisionFaces(INode& node, const ExporterSettings& settings) {
  EvaluatedMesh evaluated(node);
  const Mesh* mesh = evaluated.Build();
  if (mesh == nullptr) return std::nullopt;

  std::vector<std::size_t> faces(mesh->Faces().size());
  std::iota(faces.begin(), faces.end(), 0);
  return WeldFaces(node, *mesh, faces, {}, settings.weldThreshold);
}

}  // namespace exporter
