/*
 * Converts a node's evaluated object to a triangle mesh and turns its faces into welded vertices
 * and triangle indices. CollectFaceGroups sorts the faces by material index and runs one
 * GroupBuilder for each index, while CollectCollisionFaces runs a single builder over all faces.
 * The builder makes a vertex for each corner and lets its Welder find or add the matching entry.
 * An EvaluatedMesh holds the mesh and has to outlive the builders that read it.
 */
#include "plugins/exporter/face_groups.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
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
  // A copy would delete the same converted object a second time.
  EvaluatedMesh(const EvaluatedMesh&) = delete;
  EvaluatedMesh& operator=(const EvaluatedMesh&) = delete;
  ~EvaluatedMesh() {
    // The conversion can hand back the source itself, which is not ours to delete. Just a separate
    // object is freed here.
    if (converted_ != nullptr && converted_ != source_) converted_->DeleteMe();
  }

  // The mesh with its normals built; null when the object does not convert.
  const Mesh* Build() {
    if (converted_ == nullptr) return nullptr;
    Mesh& mesh = converted_->GetMesh();
    // CornerNormal reads both the face normals and the vertex normals, so they have to be built
    // before the mesh is handed out.
    mesh.buildNormals();
    return &mesh;
  }

 private:
  host::Object* source_;
  host::TriObject* converted_ = nullptr;
};

// The first three rows are the axes. A scale of (-1, 1, 1) gives a product of -1 and counts as
// mirrored; a flat transform gives 0 and does not.
bool HasNegativeParity(const Matrix3& m) { return DotProd(CrossProd(m[0], m[1]), m[2]) < 0; }

Point3 CornerNormal(const Mesh& mesh, std::size_t face, std::uint32_t vertex) {
  const host::RenderVertex& normals = mesh.RenderVertices()[vertex];
  // A normal that was set explicitly overrides the smoothing groups.
  if ((normals.flags & host::RenderVertex::kSpecified) != 0) return normals.first.normal;

  const std::uint32_t smoothing_group = mesh.Faces()[face].smoothing_group;
  if (normals.NormalCount() == 1 && smoothing_group != 0) return normals.first.normal;

  // The face normal stands when no candidate shares a smoothing group, as for a face in group 0.
  // The groups are bit masks: a face with 6 matches a candidate with 4 but not one with 1. If
  // several match, the last one wins.
  Point3 normal = mesh.FaceNormals()[face];
  for (const host::RenderNormal& candidate : normals.further) {
    if ((candidate.smoothing_group & smoothing_group) != 0) normal = candidate.normal;
  }
  return normal;
}

// The file's V axis runs against the host's.
Matrix3 UVTransform(host::Mtl* material) {
  Matrix3 transform;
  if (host::Texmap* bitmap = FindBitmapTexture(material)) {
    bitmap->GetUVTransform(transform);
  } else {
    // Just the flip is left then: (0.5, 0.25) becomes (0.5, -0.25). With a bitmap, its own
    // transform is applied before the flip.
    transform.IdentityMatrix();
  }
  return transform * host::ScaleMatrix({1, -1, 1});
}

// What the vertices of a group take from the mesh beside position and normal.
struct Channels {
  // Set when the mesh has texture faces. CornerVertex takes its presence as leave to index them.
  std::optional<Matrix3> uv_transform;
  bool colors = false;
};

Vertex CornerVertex(const Mesh& mesh, std::size_t face, std::size_t corner,
                    const Channels& channels) {
  // This index serves positions and normals. Texture coordinates and colors have face lists of
  // their own, so corners that share a mesh vertex can still differ, as along a UV seam.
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

// Gathers one FaceGroup: AddFace for each face, then TakeGroup once, which moves the lists out. It
// keeps references to the node and the mesh, so both must outlive it.
class GroupBuilder {
 public:
  GroupBuilder(INode& node, const Mesh& mesh, const Channels& channels, float threshold)
      : node_(node),
        mesh_(mesh),
        channels_(channels),
        mirrored_(HasNegativeParity(node.GetObjTMAfterWSM(kTime))),
        welder_(threshold) {}

  void AddFace(std::size_t face) {
    // A mirrored node's corners go in as 2, 1, 0, which reverses the winding. The braces are
    // evaluated from left to right, so the welder sees the corners in that same order.
    triangles_.push_back({AddWeldedCorner(face, mirrored_ ? 2 : 0), AddWeldedCorner(face, 1),
                          AddWeldedCorner(face, mirrored_ ? 0 : 2)});
  }

  FaceGroup TakeGroup() && {
    return {std::move(welder_).TakeVertices(), std::move(triangles_),
            channels_.uv_transform.has_value(), channels_.colors};
  }

 private:
  std::uint16_t AddWeldedCorner(std::size_t face, std::size_t corner) {
    const std::size_t index = welder_.AddWeldedVertex(CornerVertex(mesh_, face, corner, channels_));
    // Checked before the cast, which would otherwise wrap. Index 65534 makes 65535 vertices and
    // passes; index 65535 throws.
    CheckCount(node_, index + 1, "vertices");
    return static_cast<std::uint16_t>(index);
  }

  INode& node_;
  const Mesh& mesh_;
  Channels channels_;
  bool mirrored_;
  Welder welder_;
  std::vector<nif::Triangle> triangles_;
};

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
  // At least 1, so that the remainder below is defined. With 3 sub-materials, a face with material
  // ID 4 falls in group 1; without any, all faces fall in group 0.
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
    GroupBuilder builder(node, *mesh, channels, settings.weldThreshold);
    for (const std::size_t face : faces) builder.AddFace(face);
    groups[index] = std::move(builder).TakeGroup();
  }
  return groups;
}

std::optional<FaceGroup> CollectCollisionFaces(INode& node, const ExporterSettings& settings) {
  EvaluatedMesh evaluated(node);
  const Mesh* mesh = evaluated.Build();
  if (mesh == nullptr) return std::nullopt;

  // Without channels, corners that differ just in texture coordinates or color are the same to the
  // welder.
  GroupBuilder builder(node, *mesh, {}, settings.weldThreshold);
  for (std::size_t face = 0; face < mesh->Faces().size(); ++face) builder.AddFace(face);
  return std::move(builder).TakeGroup();
}

}  // namespace exporter
