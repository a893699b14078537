/*
 * Follows single meshes through the export: how corners weld and get normals, colours and UVs,
 * which material and texture a shape gets, and how strips and collision shapes are built. AddBand
 * and Bands make flat test meshes with a known number of vertices and triangles. Many tests keep a
 * mesh, material or node at hand, change it and export again, so later checks depend on the state
 * that earlier ones left.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <memory>

#include "host/scene/materials.h"
#include "plugins/common/user_props.h"
#include "tests/plugins/exporter/export_fixture.h"

namespace exporter {
namespace {

using host::MeshData;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Shapes : public ExportTest {
 protected:
  // Plain lists keep the vertices in the order of the corners, which the expected lists below rely
  // on. Tests about strips switch them on themselves.
  Shapes() { settings.generateStrips = false; }
};

// Appends a flat band of `count` triangles that touches no other.
void AddBand(MeshData& mesh, std::uint32_t count) {
  // Indices continue after the vertices already there, so a new band shares none with the old
  // ones.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (std::uint32_t i = 0; i < count + 2; ++i) {
    // x grows with the index across all bands, so no two vertices coincide and none weld.
    mesh.vertices.push_back({static_cast<float>(first + i), static_cast<float>(i % 2), 0});
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t v = first + i;
    // Every second triangle swaps its last two corners, so all face +Z: the first is {0, 2, 1},
    // the next {1, 2, 3}.
    mesh.faces.push_back({{v, v + 2 - i % 2, v + 1 + i % 2}});
  }
}

// Each band has two vertices more than triangles, so Bands(3, 1) has 9 vertices and 3 triangles.
MeshData Bands(int bands, std::uint32_t triangles_each) {
  MeshData mesh;
  for (int i = 0; i < bands; ++i) AddBand(mesh, triangles_each);
  return mesh;
}

// The texture is shared with the caller, who can change it between exports.
std::shared_ptr<host::Material> MaterialWith(const std::shared_ptr<host::Texture>& texture) {
  auto material = std::make_shared<host::Material>();
  material->textures = {texture};
  return material;
}

TEST_F(Shapes, CornersTakeTheNormalOfTheirSmoothingGroup) {
  // Two faces, looking along +Z and +X, that meet at vertices 0 and 2.
  MeshData fold;
  fold.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const auto normals = [&](std::uint32_t first, std::uint32_t second) {
    fold.faces = {{{0, 1, 2}, first}, {{0, 2, 3}, second}};
    // The number of children gives each call a new name, so Data finds the mesh just added and not
    // an earlier one.
    const std::string name = std::to_string(scene.Root().NumberOfChildren());
    AddMesh(name, fold);
    Export();
    return Dumped(Data(name), "Normals");
  };
  const std::string z = "(0,0,1)";
  const std::string x = "(1,0,0)";
  const std::string both = "(0.707107,0,0.707107)";

  // Smoothing groups are bit masks. 1 and 3 share a bit, so the faces are averaged along their
  // common edge, (1,0,1) scaled to length 1, and its corners weld: four vertices.
  EXPECT_THAT(normals(1, 3), ElementsAre(both, z, both, x));
  // 1 and 2 share no bit, and 0 belongs to no group, so in both cases each face keeps its own
  // normal and all six corners stay apart.
  EXPECT_THAT(normals(1, 2), ElementsAre(z, z, z, x, x, x));
  EXPECT_THAT(normals(1, 0), ElementsAre(z, z, z, x, x, x));
  // A specified normal overrides the computed one. Both faces get it at vertex 0, which therefore
  // welds, and five vertices are left.
  fold.specified_normals[0] = {0, 1, 0};
  EXPECT_THAT(normals(0, 0), ElementsAre("(0,1,0)", z, z, x, x));
}

TEST_F(Shapes, NearCornersWeldUnlessTheirColoursAreExported) {
  MeshData mesh;
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1.05F, 0, 0}, {1, 1, 0}};
  mesh.faces = {{{0, 1, 2}}, {{3, 4, 2}}};
  mesh.color_vertices = {{1, 0, 0}, {0, 1, 0}};
  // One face is red, the other green. Even vertex 2, which both use, must then be written twice,
  // hence six vertices.
  mesh.color_faces = {{0, 0, 0}, {1, 1, 1}};
  AddMesh("Mesh", mesh);
  Export();
  EXPECT_THAT(Dumped(Data("Mesh"), "Vertex Colors"), SizeIs(6));
  EXPECT_THAT(Dumped(Data("Mesh"), "UV Sets"), IsEmpty());

  settings.vertexColors = false;
  Export();
  // Without colours, 1.05 is near enough to 1 to weld, and the position that came first stays.
  EXPECT_THAT(Dumped(Data("Mesh"), "Vertices"),
              ElementsAre("(0,0,0)", "(1,0,0)", "(0,1,0)", "(1,1,0)"));
  EXPECT_THAT(Dumped(Data("Mesh"), "Vertex Colors"), IsEmpty());
}

TEST_F(Shapes, OnlyABitmapGivesATextureAndMovesTheUVs) {
  MeshData mesh = Bands(1, 1);
  mesh.texture_vertices = {{1, 2, 0}};
  mesh.texture_faces = {{0, 0, 0}};
  const auto texture = std::make_shared<host::Texture>();
  texture->uv_transform = host::ScaleMatrix({2, 3, 1}) * host::TransMatrix({10, 20, 0});
  const auto multi = std::make_shared<host::Material>();
  multi->sub_materials = {MaterialWith(texture)};
  AddMesh("Mesh", mesh).material = multi;

  const auto expect = [&](const char* uv, std::size_t properties) {
    Export();
    EXPECT_THAT(Dumped(Data("Mesh"), "UV Sets"), ElementsAre(uv, uv, uv));
    EXPECT_THAT(First<nif::NiTriShape>(*root).FetchProperties(), SizeIs(properties));
  };
  // (1,2) is scaled to (2,6) and moved to (12,26), then V changes its sign. The two properties are
  // the material and the texture.
  expect("(12,-26)", 2);
  // Any other class of texture is left out together with its transform, so only the sign of V
  // changes.
  texture->class_id = {0x200, 0};
  expect("(1,-2)", 1);
  multi->sub_materials = {nullptr};
  expect("(1,-2)", 1);
  EXPECT_EQ(First<nif::NiMaterialProperty>(*root).FetchName(), "default");
}

TEST_F(Shapes, ATextureIsNamedUnderThePrefixIfThatFitsAPath) {
  const auto texture = std::make_shared<host::Texture>();
  AddBox(scene.Root(), "Box").material = MaterialWith(texture);
  settings.texturePrefix = "";
  // The directory ends at a backslash, a slash or a drive's colon. With an empty prefix the bare
  // name is left, with no separator before it.
  for (const char* map : {"C:\\maps\\a.dds", "maps/a.dds", "C:a.dds", "a.dds"}) {
    texture->path = map;
    Export();
    EXPECT_EQ(First<nif::NiSourceTexture>(*root).FetchFileName(), "a.dds") << map;
  }

  // 253 characters, a backslash and the five of "a.dds" make 259, the longest name accepted. One
  // more is an error.
  settings.texturePrefix = std::string(253, 'p');
  Export();
  EXPECT_THAT(First<nif::NiSourceTexture>(*root).FetchFileName(), SizeIs(259));
  settings.texturePrefix += 'p';
  EXPECT_THAT(ExportError(), HasSubstr(settings.texturePrefix + "\\a.dds"));
}

TEST_F(Shapes, RemappedVerticesStandInOrderOfFirstUse) {
  scene.Add(scene.Root(), "Ball", host::MakeSphere(5));
  settings.generateStrips = true;
  Export();
  std::size_t used = 0;
  for (const std::size_t index : First<nif::NiTriStripsData>(*root).FetchStrip(0)) {
    // An index is either known already or the next new one: after 0, 1, 2 only 0 to 3 may follow.
    // The final count also shows that no vertex is left unused.
    ASSERT_LE(index, used);
    if (index == used) ++used;
  }
  EXPECT_THAT(Dumped(Data("Ball"), "Vertices"), SizeIs(used));
}

TEST_F(Shapes, LooseCollisionTrianglesKeepTheirWinding) {
  for (const bool beside_a_strip : {false, true}) {
    MeshData mesh = Bands(3, 1);
    if (beside_a_strip) AddBand(mesh, 5);
    host::Node& node = AddMesh(beside_a_strip ? "Mirrored" : "Plain", mesh);
    // Mirroring turns the faces inside out, so the export has to reverse their winding.
    if (beside_a_strip) node.transform = host::ScaleMatrix({-1, 1, 1});
    plugins::SetCollisionMesh(&node, true);
    Export();
    const auto& data = First<nif::NiTriStripsData>(Block(node.name));
    // The loose triangles are joined into one strip, and the band of five gets a strip of its own.
    EXPECT_EQ(data.FetchNumStrips(), beside_a_strip ? 2U : 1U);
    ExpectFaces(data, mesh, /*reversed=*/beside_a_strip);
  }
}

TEST_F(Shapes, AMeshThatWeldsAwayHasNoStrips) {
  // With radius 0 all vertices coincide and each triangle collapses. The data block must still be
  // there, since First throws without one.
  scene.Add(scene.Root(), "Speck", host::MakeSphere(0));
  plugins::SetCollisionMesh(&AddMesh("Nothing", {}), true);
  settings.generateStrips = true;
  Export();
  EXPECT_EQ(First<nif::NiTriStripsData>(Block("Speck")).FetchNumStrips(), 0U);
  EXPECT_EQ(First<nif::NiTriStripsData>(Block("Nothing")).FetchNumStrips(), 0U);
}

TEST_F(Shapes, AShortCapsuleIsABall) {
  // The height of 4 is less than two radii, so the end points can't lie 3 in from both tips. They
  // meet in the middle, at 2.
  plugins::SetCollisionMesh(&scene.Add(scene.Root(), "Pill", host::MakeCapsule(3, 4)), true);
  Export();
  for (const char* point : {"First Point", "Second Point"}) {
    EXPECT_THAT(Dumped(First<nif::bhkCapsuleShape>(*root), point), ElementsAre("(0,0,2)"));
  }
}

TEST_F(Shapes, WhatSixteenBitsCannotCountIsRefused) {
  struct Case {
    MeshData mesh;
    bool strips;
    bool collision;
    const char* excess;
  };
  // 65534 triangles in a band need 65536 vertices, one too many. The 15000 loose ones have only
  // 45000, but in a strip each takes 3 points and at least 2 to link it to the next, some 75000.
  const std::vector<Case> cases{{Bands(1, 65534), false, false, "vertices"},
                                {Bands(1, 65534), false, true, "vertices"},
                                {Bands(15000, 1), true, false, "strip points"},
                                {Bands(15000, 1), false, true, "strip points"}};
  // The largest mesh that fits: 65535 vertices, so the last index is 65534.
  host::Node& node = AddMesh("Big", Bands(1, 65533));
  Export();
  EXPECT_EQ(Data("Big").TriangleList().back().b, 65534);

  for (const Case& c : cases) {
    node.object = host::MakeMeshObject(c.mesh);
    plugins::SetCollisionMesh(&node, c.collision);
    settings.generateStrips = c.strips;
    EXPECT_EQ(ExportError(),
              std::string("Node \"Big\" needs more than 65535 ") + c.excess + " in one shape.");
  }

  // Each strip is short enough here, but not their sum.
  MeshData mesh = Bands(10000, 1);
  // The node is still a collision mesh from the last case. The loose triangles take about 50000
  // strip triangles, counting the links, and the band adds 20000.
  AddBand(mesh, 20000);
  node.object = host::MakeMeshObject(mesh);
  EXPECT_THAT(ExportError(), HasSubstr("65535 strip triangles"));
}

}  // namespace
}  // namespace exporter
