// Makes the data block of a face group: a list of triangles, or strips.
#pragma once

#include "host/sdk/node.h"
#include "nif/nif.h"
#include "plugins/exporter/face_groups.h"

namespace exporter {

nif::BlockRef<nif::NiTriShapeData> MakeTriangleData(const FaceGroup& group);

// These throw, naming `node`, when the strips are longer than a block can count.

// One stitched strip. With `remap`, the vertices stand in the order in which it first uses them.
nif::BlockRef<nif::NiTriStripsData> MakeVisibleStripsData(host::INode& node, FaceGroup group,
                                                          bool remap);

// Separate strips, and a last one that strings together the triangles that fit in none.
nif::BlockRef<nif::NiTriStripsData> MakeCollisionStripsData(host::INode& node,
                                                            const FaceGroup& group);

}  // namespace exporter
