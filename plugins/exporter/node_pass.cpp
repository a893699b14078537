/*
 * Exports the visible scene by telling the tree walk which nodes to skip, which to keep and how to
 * fill them. The walk makes a NiNode and calls back into ExportMesh, which splits the mesh by
 * material. Each group becomes a shape with its properties and is appended to that NiNode.
 */
#include "plugins/exporter/node_pass.h"

#include <stdexcept>
#include <utility>

#include "plugins/common/user_props.h"
#include "plugins/exporter/errors.h"
#include "plugins/exporter/face_groups.h"
#include "plugins/exporter/geometry_data.h"
#include "plugins/exporter/materials.h"
#include "plugins/exporter/node_tree.h"

namespace exporter {
namespace {

using host::INode;

bool IsSkipped(const ExportContext& context, INode& node) {
  if (plugins::IsCollisionMesh(&node)) return true;
  if (node.IsHidden() && !context.settings.includeHidden) return true;

  // An artist has no way to select the scene root.
  return context.settings.exportSelected && !node.Selected() &&
         &node != context.scene.GetRootNode();
}

bool HasVisibleGeometry(INode& node) {
  // The group test looks at skipped nodes too, so collision meshes are ruled out here; otherwise a
  // group of nothing else would get a NiNode.
  return !plugins::IsCollisionMesh(&node) && GeometryOf(node) != nullptr;
}

// Geometry that is itself skipped keeps its group all the same.
NodeTest SubtreeHasGeometry(INode& root) { return HeadsGroupWith(HasVisibleGeometry, root); }

nif::BlockRef<nif::NiTriBasedGeom> MakeShape(INode& node, FaceGroup group,
                                             const ExporterSettings& settings) {
  // Held as the common base, so both kinds are returned alike. Each kind is paired with its own
  // kind of data.
  nif::BlockRef<nif::NiTriBasedGeom> shape;
  if (settings.generateStrips) {
    shape = nif::MakeBlock<nif::NiTriStrips>();
    shape->AssignData(MakeVisibleStripsData(node, std::move(group), settings.remapIndices));
  } else {
    shape = nif::MakeBlock<nif::NiTriShape>();
    shape->AssignData(MakeTriangleData(group));
  }
  return shape;
}

void ExportFaceGroup(INode& node, nif::NiNode& block, host::Mtl* material, FaceGroup group,
                     const ExporterSettings& settings) {
  const auto shape = MakeShape(node, std::move(group), settings);
  ExportMaterial(*shape, material);
  ExportTexture(*shape, material, settings.texturePrefix);
  block.AppendChild(shape);
}

void ExportMesh(INode& node, nif::NiNode& block, const ExporterSettings& settings) {
  auto groups = CollectFaceGroups(node, settings);
  // The node has geometry by now, so nothing here means that it did not convert to triangles. A
  // mesh without faces gives an empty map and no shapes.
  if (!groups) throw std::runtime_error(kUnknownError);
  for (auto& [index, group] : *groups) {
    ExportFaceGroup(node, block, FaceMaterial(node, index), std::move(group), settings);
  }
}

}  // namespace

void ExportNodeTree(const ExportContext& context) {
  INode& root = *context.scene.GetRootNode();
  // Asked before the walk, which would pass over a skipped root and all below it without an error.
  if (IsSkipped(context, root)) throw std::runtime_error(kUnknownError);

  const auto skips = [&](INode& node) { return IsSkipped(context, node); };
  const auto export_mesh = [&](INode& node, nif::NiNode& block) {
    ExportMesh(node, block, context.settings);
  };
  ExportTree(context, {skips, SubtreeHasGeometry(root), HasVisibleGeometry, export_mesh});
}

}  // namespace exporter
