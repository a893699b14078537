// Gives a shape the properties of its host material. A null material stands for none.
#pragma once

#include <string>

#include "host/sdk/node.h"
#include "nif/nif.h"

namespace exporter {

// The material of the node's faces with that material index.
host::Mtl* FaceMaterial(host::INode& node, int index);

// The first bitmap among the material's texture maps, or null.
host::Texmap* FindBitmapTexture(host::Mtl* material);

void ExportMaterial(nif::NiAVObject& shape, host::Mtl* material);

// Names the bitmap's file under `prefix`, and does nothing for a material without a bitmap. Throws
// when that name is too long for a path.
void ExportTexture(nif::NiAVObject& shape, host::Mtl* material, const std::string& prefix);

}  // namespace exporter
