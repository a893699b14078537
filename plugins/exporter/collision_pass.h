// The collision pass: Havok bodies for the nodes that are marked as collision meshes.
#pragma once

#include "plugins/exporter/context.h"

namespace exporter {

// Gives each collision mesh, also one that is hidden or unselected, a NiNode with a rigid body.
// The body of a node without geometry has no shape.
void ExportCollisionTree(const ExportContext& context);

}  // namespace exporter
