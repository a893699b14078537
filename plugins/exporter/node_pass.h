// The node pass: the visible part of the scene.
#pragma once

#include "plugins/exporter/context.h"

namespace exporter {

// Gives each geometry node a NiNode with one shape for each material. Collision meshes, and nodes
// that the settings exclude as hidden or unselected, are left out with everything below them.
//
// Throws when that leaves out the scene root, and for geometry that gives no triangle mesh.
void ExportNodeTree(const ExportContext& context);

}  // namespace exporter
