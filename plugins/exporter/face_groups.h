// Turns the mesh of a host node into lists of welded vertices and triangles.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "host/sdk/node.h"
#include "nif/core/math.h"
#include "plugins/exporter/settings.h"
#include "plugins/exporter/welder.h"

namespace exporter {

// The faces of one shape, in the object's own space. A mirrored node's are wound the other way.
struct FaceGroup {
  std::vector<Vertex> vertices;
  std::vector<nif::Triangle> triangles;
  bool has_uvs = false;
  bool has_colors = false;
};

// The node's object if that is geometry, or else null.
host::Object* GeometryOf(host::INode& node);

// Both of these give nothing when the node's object has no triangle mesh, and throw when a group
// has more vertices than a shape can hold.

// One group for each material index in use.
std::optional<std::map<int, FaceGroup>> CollectFaceGroups(host::INode& node,
                                                          const ExporterSettings& settings);

// All faces in one group, with positions and normals alone.
std::optional<FaceGroup> CollectCollisionFaces(host::INode& node, const ExporterSettings& settings);

}  // namespace exporter
