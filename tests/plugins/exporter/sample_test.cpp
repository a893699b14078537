/*
 * Exports the sample scene and holds the file against the host's own data and against fixed
 * values. SampleExport builds the scene anew for each test, which may then change the settings
 * before it exports. Blocks are looked up by node name or by class below the root. Fields without
 * a getter are compared as the text of the dump, so the expected numbers are written as it prints
 * them.
 */
#include "host/scene/sample.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <sstream>

#include "tests/plugins/exporter/export_fixture.h"

namespace exporter {
namespace {

using testing::ElementsAre;

class SampleExport : public ExportTest {
 protected:
  SampleExport() { host::BuildSampleScene(scene); }

  // The faces of a node whose material id leaves `index` when divided by `slots`.
  host::MeshData HostFaces(const char* name, int index = 0, int slots = 1) {
    // The cast is unchecked, so `name` must belong to a node whose object is a TriObject.
    const host::Mesh& mesh = static_cast<host::TriObject&>(*scene.Find(name).object).GetMesh();
    host::MeshData data;
    // Takes all vertices, even those that no chosen face uses, because the faces keep their
    // indices into the whole list.
    data.vertices.assign(mesh.Vertices().begin(), mesh.Vertices().end());
    for (const host::Face& face : mesh.Faces()) {
      // With two slots, ids 0, 2 and 4 belong to index 0, and ids 1 and 3 to index 1. The default
      // of one slot keeps every face, since any id leaves 0.
      if (face.MaterialId() % slots == index) data.faces.push_back(face);
    }
    return data;
  }

  // `index` is 0 or 1: the two shapes of Walls come before its child nodes, Left Wing and Right
  // Wing.
  nif::NiTriBasedGeom& WallShape(std::size_t index) {
    return *nif::BlockCast<nif::NiTriBasedGeom>(Block("Walls").FetchChildren().at(index));
  }
};

// Each field must print exactly one value, and the whole text must match. The label is added to
// the message because the loop hides which field failed.
void ExpectFields(const nif::NiObject& block, const std::map<std::string, std::string>& fields) {
  for (const auto& [label, value] : fields)
    EXPECT_THAT(Dumped(block, label), ElementsAre(value)) << label;
}

// Walls has two shapes, one for each of its materials. Hut is written twice, the second time only
// to hold the collision mesh below it, so that copy goes when collision is switched off.
TEST_F(SampleExport, HasTheVisibleTreeAndThenTheCollisionTree) {
  const std::string visible = "Hut(Walls(# # Left Wing(#) Right Wing(#))) Crate(#)";
  EXPECT_EQ(
      ExportOutline(),
      visible + " Hut(Walls Collision(!)) Ball Collision(!) Post Collision(!) Ramp Collision(!)");
  ExpectHostPlacement();

  settings.exportCollision = false;
  EXPECT_EQ(ExportOutline(), visible);
}

TEST_F(SampleExport, HasTheHeaderAndTheFixedExtraData) {
  Export();
  // Binary mode keeps the bytes after the text line as they are.
  std::ifstream file(path, std::ios::binary);
  std::string line;
  std::getline(file, line);
  EXPECT_THAT(line, testing::EndsWith("20.0.0.5"));
  EXPECT_EQ(file.ignore(5).get(), 11);  // Past the version and the byte order: the user version.

  const auto extra = root->FetchExtraData();
  // Stops the test here if the count is wrong, as the lines below index both elements. Their order
  // is fixed too: BSX, then UPB.
  ASSERT_EQ(extra.size(), 2U);
  ExpectFields(*extra[0], {{"Name", "BSX"}, {"Flags", "2"}});
  EXPECT_EQ(extra[1]->FetchName(), "UPB");
  // First begins with the block it is given, so here it serves as a checked cast.
  EXPECT_EQ(First<nif::NiStringExtraData>(*extra[1]).FetchStringData().size(), 262U);
}

TEST_F(SampleExport, DrawsTheHostsFacesAsListsAndAsStrips) {
  // Remapping is tried with lists and with strips, since it must renumber the vertices without
  // changing what is drawn.
  for (const auto& [strips, remap] : {std::pair{false, true}, {true, false}, {true, true}}) {
    SCOPED_TRACE(testing::Message() << "strips " << strips << ", remap " << remap);
    settings.generateStrips = strips;
    settings.remapIndices = remap;
    Export();

    EXPECT_TRUE(WallShape(0).IsExactly(strips ? nif::NiTriStrips::StaticType()
                                              : nif::NiTriShape::StaticType()));
    // The faces of Walls are split by material id modulo 2, one shape for each remainder.
    ExpectFaces(*WallShape(0).FetchData(), HostFaces("Walls", 0, 2));
    ExpectFaces(*WallShape(1).FetchData(), HostFaces("Walls", 1, 2));
    ExpectFaces(Data("Left Wing"), HostFaces("Left Wing"));
    // Right Wing is the one mesh here whose faces must come out with the opposite winding.
    ExpectFaces(Data("Right Wing"), HostFaces("Right Wing"), /*reversed=*/true);
    // Collision data is made of strips even when `generateStrips` is off.
    ExpectFaces(First<nif::NiTriStripsData>(Block("Ramp Collision")), HostFaces("Ramp Collision"));

    // A colour stays with its vertex: the ridge is the light part.
    const auto points = Dumped(Data("Left Wing"), "Vertices");
    // Both lists run in vertex order, so element i of one belongs to element i of the other. A
    // point prints as "(x,y,z)", so its ending tells the height. Comparing the two conditions
    // checks both ways: each ridge vertex is white, and no other vertex is.
    const auto colors = Dumped(Data("Left Wing"), "Vertex Colors");
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_EQ(colors.at(i) == "{R:1G:1B:1A:1}", points[i].ends_with("15)"));
    }
  }
}

TEST_F(SampleExport, GivesEachShapeItsMaterialAndTexture) {
  Export();
  const auto& stone = First<nif::NiMaterialProperty>(WallShape(0));
  EXPECT_EQ(stone.FetchName(), "Stone");
  // These components are sums of powers of two, so they survive as floats and can be compared
  // exactly.
  EXPECT_EQ(stone.FetchAmbientColor(), (nif::ColorRGB{0.25F, 0.25F, 0.25F}));
  EXPECT_EQ(stone.FetchDiffuseColor(), (nif::ColorRGB{0.75F, 0.75F, 0.5F}));
  EXPECT_EQ(stone.FetchSpecularColor(), (nif::ColorRGB{0.5F, 0.5F, 0.5F}));
  EXPECT_EQ(stone.FetchEmissiveColor(), nif::ColorRGB{});
  EXPECT_EQ(stone.FetchGlossiness(), 0.125F);
  EXPECT_EQ(stone.FetchAlpha(), 1);
  EXPECT_EQ(First<nif::NiMaterialProperty>(WallShape(1)).FetchName(), "Planks");
  EXPECT_EQ(First<nif::NiTexturingProperty>(WallShape(1)).FetchTexture(0).source->FetchFileName(),
            "textures\\planks.dds");

  // Crate gets the values of the material called "default". The comparison is exact here as well,
  // so the exporter must store the very float nearest to 0.588.
  const auto& plain = First<nif::NiMaterialProperty>(Block("Crate"));
  EXPECT_EQ(plain.FetchName(), "default");
  EXPECT_EQ(plain.FetchAmbientColor(), (nif::ColorRGB{0.588F, 0.588F, 0.588F}));
  EXPECT_EQ(plain.FetchGlossiness(), 10);
}

TEST_F(SampleExport, GivesEachCollisionMeshItsBodyAndShape) {
  Export();
  // Post has no mass and Ball has 2.5. The layer, motion system and quality differ along with it,
  // and the layer is repeated in its copy.
  ExpectFields(First<nif::bhkRigidBody>(Block("Post Collision")),
               {{"Layer", "1"},
                {"Layer Copy?", "1"},
                {"Motion System?", "7"},
                {"Quality Type", "1"},
                {"Mass", "0"},
                {"Linear Damping", "0.1"},
                {"Angular Damping", "0.05"},
                {"Friction", "0.3"},
                {"Restitution", "0.3"},
                {"Max Linear Velocity", "250"},
                {"Max Angular Velocity", "31.4159"},
                {"Pen Depth", "0.15"},
                {"Center", "(0,0,0)"}});
  ExpectFields(First<nif::bhkRigidBody>(Block("Ball Collision")), {{"Layer", "4"},
                                                                   {"Layer Copy?", "4"},
                                                                   {"Motion System?", "2"},
                                                                   {"Quality Type", "3"},
                                                                   {"Mass", "2.5"},
                                                                   {"Friction", "0.3"},
                                                                   {"Restitution", "0.75"},
                                                                   {"Center", "(0,0,-1.5)"}});

  // The shapes are looked up by class from the root, so each of these finds the first of its kind
  // in the whole file.
  ExpectFields(First<nif::bhkBoxShape>(*root), {{"Material", "0"}, {"Dimensions", "(60,30,40)"}});
  ExpectFields(First<nif::bhkSphereShape>(*root), {{"Material", "9"}, {"Radius", "8"}});
  // The points are the centres of the round ends, one radius in from the tips: 3 - 3 = 0 and 37 +
  // 3 = 40, so the capsule reaches from 0 to 40.
  ExpectFields(First<nif::bhkCapsuleShape>(*root), {{"Radius", "3"},
                                                    {"Radius 1", "3"},
                                                    {"Radius 2", "3"},
                                                    {"First Point", "(0,0,3)"},
                                                    {"Second Point", "(0,0,37)"}});
  ExpectFields(First<nif::bhkNiTriStripsShape>(*root),
               {{"Material", "9"}, {"Unknown Ints 2", "0"}});

  // The dump prints a link as the address of its block in memory, so the expected text is made
  // from the same block of the same loaded file, through a NiObject pointer.
  std::ostringstream address;
  address << static_cast<nif::NiObject*>(&Block("Ball Collision"));
  ExpectFields(First<nif::bhkCollisionObject>(Block("Ball Collision")),
               {{"Parent", address.str()}});
}

}  // namespace
}  // namespace exporter
