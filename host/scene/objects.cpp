/*
 * Builds the shapes that nodes show and puts them behind the Object interface. The Make functions
 * generate a mesh and store it beside the parameters it came from, so the two agree from
 * construction on. A caller reads the parameters through GetParamBlock, or asks ConvertToType for
 * a triangle object and takes its mesh. Ownership differs: the Make functions return shared
 * pointers, while a converted primitive is a plain new object that its caller deletes.
 */
#include "host/scene/objects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

namespace host {
namespace {

// What every object here has in common. A parameter's id is its index.
template <class Interface>
class BasicObject : public Interface, private IParamArray {
 public:
  BasicObject(Class_ID id, SClass_ID super_class, std::vector<float> parameters = {})
      : id_(id), super_class_(super_class), parameters_(std::move(parameters)) {}

  Class_ID ClassID() override { return id_; }
  SClass_ID SuperClassID() override { return super_class_; }
  Object* ConvertToType(TimeValue /*time*/, Class_ID type) override {
    return type == id_ ? this : nullptr;
  }
  // Fits only an object made with plain new, as Primitive::ConvertToType does. One that a shared
  // pointer owns would be destroyed twice.
  void DeleteMe() override { delete this; }
  IParamArray* GetParamBlock() override { return parameters_.empty() ? nullptr : this; }
  int GetParamBlockIndex(int id) override { return id; }

 private:
  bool GetValue(int index, TimeValue /*time*/, float& value, Interval& /*valid*/) override {
    // std::ssize is signed, so the comparison with a negative or large index stays correct.
    if (index < 0 || index >= std::ssize(parameters_)) return false;
    value = parameters_[index];
    return true;
  }

  Class_ID id_;
  SClass_ID super_class_;
  std::vector<float> parameters_;
};

// Its class is kTriObjectClass already, so the base's ConvertToType returns the object itself, and
// callers work on the shared mesh rather than on a copy.
class MeshObject final : public BasicObject<TriObject> {
 public:
  explicit MeshObject(MeshData mesh)
      : BasicObject(kTriObjectClass, kGeometrySuperClass), mesh_(std::move(mesh)) {}

  Mesh& GetMesh() override { return mesh_; }

 private:
  TriangleMesh mesh_;
};

class Primitive final : public BasicObject<Object> {
 public:
  Primitive(Class_ID id, std::vector<float> parameters, MeshData mesh)
      : BasicObject(id, kGeometrySuperClass, std::move(parameters)), mesh_(std::move(mesh)) {}

  Object* ConvertToType(TimeValue time, Class_ID type) override {
    // Each call copies the mesh into a new object, so changes to the result do not reach the
    // primitive.
    return type == kTriObjectClass ? new MeshObject(mesh_) : BasicObject::ConvertToType(time, type);
  }

 private:
  MeshData mesh_;
};

// Two half spheres about the Z axis, centred at heights `bottom` and `top`, and the tube between.
MeshData RoundMesh(float radius, float bottom, float top) {
  constexpr std::uint32_t kSegments = 12;
  constexpr int kRingsPerHalf = 3;
  // 30 degrees, used both around the axis and from ring to ring. The poles lie three steps from
  // the equator, one past the last ring.
  constexpr float kStep = 2 * std::numbers::pi_v<float> / kSegments;
  constexpr std::uint32_t kSmooth = 1;

  MeshData mesh;
  const auto add_ring = [&](int latitude, float center) {
    const float angle = kStep * static_cast<float>(latitude);
    for (std::uint32_t s = 0; s < kSegments; ++s) {
      const float turn = kStep * static_cast<float>(s);
      const float reach = radius * std::cos(angle);
      mesh.vertices.push_back(
          {reach * std::cos(turn), reach * std::sin(turn), center + radius * std::sin(angle)});
    }
  };
  for (int ring = 1 - kRingsPerHalf; ring <= 0; ++ring) add_ring(ring, bottom);
  // When the centres coincide, the equator is already there from the bottom half, so it is
  // skipped: a sphere has 5 rings, a capsule with a tube 6.
  for (int ring = top > bottom ? 0 : 1; ring < kRingsPerHalf; ++ring) add_ring(ring, top);

  // The poles follow the rings. For a sphere that makes 60 ring vertices, south 60, north 61 and a
  // last ring that starts at 48.
  const auto south = static_cast<std::uint32_t>(mesh.vertices.size());
  const std::uint32_t north = south + 1;
  const std::uint32_t last_ring = south - kSegments;
  mesh.vertices.push_back({0, 0, bottom - radius});
  mesh.vertices.push_back({0, 0, top + radius});

  for (std::uint32_t s = 0; s < kSegments; ++s) {
    // Wraps from segment 11 to 0 and so closes the seam without duplicate vertices.
    const std::uint32_t next = (s + 1) % kSegments;
    mesh.faces.push_back({{south, next, s}, kSmooth});
    for (std::uint32_t low = 0; low < last_ring; low += kSegments) {
      const std::uint32_t high = low + kSegments;
      mesh.faces.push_back({{low + s, low + next, high + next}, kSmooth});
      mesh.faces.push_back({{low + s, high + next, high + s}, kSmooth});
    }
    mesh.faces.push_back({{north, last_ring + s, last_ring + next}, kSmooth});
  }
  return mesh;
}

}  // namespace

MeshData BoxMesh(float length, float width, float height) {
  // Bits 0, 1 and 2 of a vertex's index tell its side on X, Y and Z.
  constexpr std::array<std::array<std::uint32_t, 4>, 6> kSides{
      {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {1, 3, 7, 5}, {3, 2, 6, 7}, {2, 0, 4, 6}}};

  MeshData mesh;
  // X must vary fastest and Z slowest for the index bits to hold: vertex 5 is +X, -Y, top.
  for (const float z : {0.0F, height}) {
    for (const float y : {-length / 2, length / 2}) {
      for (const float x : {-width / 2, width / 2}) mesh.vertices.push_back({x, y, z});
    }
  }
  mesh.texture_vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  for (std::uint32_t side = 0; side < kSides.size(); ++side) {
    const auto& quad = kSides[side];
    for (const Corners& half : {Corners{0, 1, 2}, Corners{0, 2, 3}}) {
      const Corners vertices{quad[half[0]], quad[half[1]], quad[half[2]]};
      // Side 3, for example, gets smoothing mask 8 and flags 0x30000, from which MaterialId gives
      // 3.
      mesh.faces.push_back({vertices, 1U << side, side << Face::kMaterialShift});
      mesh.texture_faces.push_back(half);
    }
  }
  return mesh;
}

std::shared_ptr<Object> MakeMeshObject(MeshData mesh) {
  return std::make_shared<MeshObject>(std::move(mesh));
}

std::shared_ptr<Object> MakeBox(float length, float width, float height) {
  // The order of the values must match the parameter ids: length 0, width 1, height 2.
  return std::make_shared<Primitive>(kBoxClass, std::vector{length, width, height},
                                     BoxMesh(length, width, height));
}

std::shared_ptr<Object> MakeSphere(float radius) {
  return std::make_shared<Primitive>(kSphereClass, std::vector{radius}, RoundMesh(radius, 0, 0));
}

std::shared_ptr<Object> MakeCapsule(float radius, float height) {
  // Keeps the lower centre from passing the upper one. Radius 3 and height 40 give centres at 3
  // and 37; with height 4 both fall on 2.
  const float inset = std::min(radius, height / 2);
  return std::make_shared<Primitive>(kCapsuleClass, std::vector{radius, height},
                                     RoundMesh(radius, inset, height - inset));
}

std::shared_ptr<Object> MakeMeshlessObject(SClass_ID super_class) {
  return std::make_shared<BasicObject<Object>>(Class_ID{}, super_class);
}

}  // namespace host
