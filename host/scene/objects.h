// The objects that a node can show: meshes, primitives, and things that are no geometry.
#pragma once

#include <memory>

#include "host/scene/mesh.h"
#include "host/sdk/object.h"

namespace host {

// Each side has a smoothing group of its own and the whole of the texture. The material id is the
// number of the side, in the order -Z, +Z, -Y, +X, +Y, -X.
MeshData BoxMesh(float length, float width, float height);

std::shared_ptr<Object> MakeMeshObject(MeshData mesh);

// Length is along Y, width along X and height along Z.
std::shared_ptr<Object> MakeBox(float length, float width, float height);
std::shared_ptr<Object> MakeSphere(float radius);
std::shared_ptr<Object> MakeCapsule(float radius, float height);

inline constexpr SClass_ID kHelperSuperClass = 0x50;

// An object that converts to no mesh, such as a light or the dummy at the head of a group.
std::shared_ptr<Object> MakeMeshlessObject(SClass_ID super_class = kHelperSuperClass);

}  // namespace host
