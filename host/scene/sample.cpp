/*
 * Builds the sample nodes, parents before children. A child's world transform is computed from its
 * parent's at the moment it is added, so each parent gets its placement in the Add call itself.
 * What is set on a returned node afterwards, such as its material or user properties, does not
 * affect that computation.
 */
#include "host/scene/sample.h"

#include <memory>
#include <string>
#include <utility>

#include "host/scene/materials.h"
#include "host/scene/objects.h"

namespace host {
namespace {

std::shared_ptr<Mtl> TexturedMaterial(std::string name, const Color& diffuse, std::string path,
                                      float tiling) {
  auto bitmap = std::make_shared<Texture>();
  bitmap->path = std::move(path);
  // A tiling of 2 takes the texture corner (1, 1) to (2, 2).
  bitmap->uv_transform = ScaleMatrix({tiling, tiling, 1});

  auto material = std::make_shared<Material>();
  material->name = std::move(name);
  material->ambient = {0.25F, 0.25F, 0.25F};
  material->diffuse = diffuse;
  material->specular = {0.5F, 0.5F, 0.5F};
  material->shininess = 0.125F;
  // The first slot stays empty, so code that walks the slots meets a null before the bitmap.
  material->textures = {nullptr, std::move(bitmap)};
  return material;
}

std::shared_ptr<Mtl> WallsMaterial() {
  auto material = std::make_shared<Material>();
  material->name = "Walls";
  material->sub_materials = {
      TexturedMaterial("Stone", {0.75F, 0.75F, 0.5F}, "C:\\maps\\stone.dds", 2),
      TexturedMaterial("Planks", {0.5F, 0.25F, 0.125F}, "C:\\maps\\planks.dds", 1)};
  return material;
}

// Slopes down along X, from dark at the foot to light at the ridge.
MeshData Wedge() {
  MeshData mesh;
  mesh.vertices = {{0, -10, 0}, {20, -10, 0}, {0, -10, 15}, {0, 10, 0}, {20, 10, 0}, {0, 10, 15}};
  // Two ends, then two triangles each for the bottom, the upright back and the slope, all wound to
  // face outwards.
  mesh.faces = {{{0, 1, 2}}, {{3, 5, 4}}, {{0, 3, 4}}, {{0, 4, 1}},
                {{0, 2, 5}}, {{0, 5, 3}}, {{1, 4, 5}}, {{1, 5, 2}}};
  for (const Point3& vertex : mesh.vertices) {
    const float shade = vertex.z > 0 ? 1 : 0.5F;
    mesh.color_vertices.push_back({shade, shade, shade});
  }
  // There is one colour per vertex, in the same order, so the corner indices serve for both.
  for (const Face& face : mesh.faces) mesh.color_faces.push_back(face.vertices);
  return mesh;
}

void AddHut(Scene& scene) {
  // A quarter turn about Z and then a move: the point (1, 0, 0) lands on (100, 51, 0).
  const Matrix3 turned{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {100, 50, 0}};
  Node& hut = scene.Add(scene.Root(), "Hut", MakeMeshlessObject(), turned);
  hut.group_head = true;

  Node& walls = scene.Add(hut, "Walls", MakeMeshObject(BoxMesh(40, 60, 30)));
  walls.pivot_offset = TransMatrix({0, 0, 2});
  walls.material = WallsMaterial();

  const auto wing = MakeMeshObject(Wedge());
  const Matrix3 beside = TransMatrix({30, 0, 0});
  scene.Add(walls, "Left Wing", wing, beside);
  // The move comes first and is mirrored too, so this wing spans X from -30 to -50. The other
  // order would start it at 30, inside the walls.
  scene.Add(walls, "Right Wing", wing, beside * ScaleMatrix({-1, 1, 1}));

  // The walls' pivot offset does not reach this sibling, so the same lift of 2 is repeated as its
  // placement.
  scene.Add(hut, "Walls Collision", MakeBox(40, 60, 30), TransMatrix({0, 0, 2})).user_properties = {
      {"ek_coll", "1"}, {"ek_hvk_mtl", "0"}};
}

}  // namespace

void BuildSampleScene(Scene& scene) {
  AddHut(scene);

  Node& root = scene.Root();
  // A sphere is centred on its origin, so lifting it by its radius rests it on Z = 0.
  Node& ball = scene.Add(root, "Ball Collision", MakeSphere(8), TransMatrix({0, 0, 8}));
  ball.user_properties = {{"ek_coll", "1"},
                          {"ek_hvk_layer", "4"},
                          {"ek_hvk_msys", "2"},
                          {"ek_hvk_qtype", "3"},
                          {"ek_hvk_mass", "2.5"},
                          {"ek_hvk_resti", "0.75"},
                          {"ek_hvk_center", "0 0 -1.5"}};

  Node& post = scene.Add(root, "Post Collision", MakeCapsule(3, 40), TransMatrix({-30, 0, 0}));
  post.hidden = true;
  post.user_properties = {{"ek_coll", "1"}};

  Node& ramp = scene.Add(root, "Ramp Collision", MakeMeshObject(Wedge()), TransMatrix({0, -40, 0}));
  ramp.user_properties = {{"ek_coll", "1"}, {"ek_hvk_frict", "0.8"}};

  scene.Add(root, kUnmarkedSampleNode, MakeBox(10, 12, 14), TransMatrix({30, 20, 0}));
}

}  // namespace host
