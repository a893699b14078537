/*
 * Works out a mesh's face and vertex normals from its smoothing groups. For each face,
 * buildNormals adds the unit normal to the surfaces kept at its three vertices, where Join merges
 * those that share a smoothing bit. The sums are then normalised and turned into render vertices,
 * and specified normals are laid over them last. Render vertices with several surfaces point into
 * `surfaces_`, so a rebuild invalidates what was handed out before.
 */
#include "host/scene/mesh.h"

#include <cmath>
#include <cstddef>

namespace host {
namespace {

// A face without area has no direction, and gets the zero vector.
Point3 Normalize(const Point3& p) {
  const float length = std::sqrt(DotProd(p, p));
  return length > 0 ? p / length : Point3{};
}

// The masks of `surfaces` stay disjoint, so a vertex never has more than 32.
void Join(std::vector<RenderNormal>& surfaces, const RenderNormal& face) {
  const auto touches = [&](const RenderNormal& surface) {
    return (surface.smoothing_group & face.smoothing_group) != 0;
  };
  // With surfaces of masks 1 and 2 at the vertex, a face of mask 3 merges both into one of mask 3,
  // whose normal is the sum of all three.
  RenderNormal joined = face;
  for (const RenderNormal& surface : surfaces) {
    if (!touches(surface)) continue;
    joined.normal = joined.normal + surface.normal;
    joined.smoothing_group |= surface.smoothing_group;
  }
  std::erase_if(surfaces, touches);
  surfaces.push_back(joined);
}

RenderVertex MakeRenderVertex(std::span<const RenderNormal> surfaces) {
  RenderVertex vertex;
  vertex.flags = static_cast<std::uint32_t>(surfaces.size());
  if (!surfaces.empty()) vertex.first = surfaces.front();
  // A view, not a copy. It includes the first surface too.
  if (surfaces.size() > 1) vertex.further = surfaces;
  return vertex;
}

}  // namespace

void TriangleMesh::buildNormals() {
  const std::vector<Point3>& points = data_.vertices;
  face_normals_.clear();
  surfaces_.assign(points.size(), {});
  for (const Face& face : data_.faces) {
    const auto [a, b, c] = face.vertices;
    // Counterclockwise corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1). Being of unit length, each
    // face counts equally, whatever its area.
    const Point3 normal = Normalize(CrossProd(points[b] - points[a], points[c] - points[a]));
    face_normals_.push_back(normal);
    // An unsmoothed face keeps its face normal but adds no surface to its vertices.
    if (face.smoothing_group == 0) continue;
    for (const std::uint32_t v : face.vertices) Join(surfaces_[v], {normal, face.smoothing_group});
  }

  render_vertices_.clear();
  for (std::vector<RenderNormal>& surfaces : surfaces_) {
    for (RenderNormal& surface : surfaces) surface.normal = Normalize(surface.normal);
    render_vertices_.push_back(MakeRenderVertex(surfaces));
  }
  for (const auto& [v, normal] : data_.specified_normals) {
    render_vertices_[v].flags |= RenderVertex::kSpecified;
    render_vertices_[v].first.normal = normal;
  }
}

}  // namespace host
