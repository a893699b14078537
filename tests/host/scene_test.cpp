/*
 * Pins down what scene objects promise to code that reads them: numbers survive as text, faces
 * linked by smoothing bits share a normal, and primitives turn into closed meshes.
 */
#include "host/scene/scene.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "host/scene/objects.h"

namespace host {
namespace {

TEST(HostScene, FloatPropertiesSurviveTheirTextBitForBit) {
  using Limits = std::numeric_limits<float>;
  Node node;
  // The float just above 0.3 would be lost in text of six digits, which reads 0.300000.
  for (const float value : {31.4159F, std::nextafter(0.3F, 1.0F), -0.0F, Limits::lowest(),
                            Limits::denorm_min(), Limits::infinity()}) {
    node.SetUserPropFloat("key", value);
    float read = 1;
    ASSERT_TRUE(node.GetUserPropFloat("key", read)) << value;
    // Compared as bits, since -0.0 equals 0.0 as a float.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(value));
  }
}

TEST(HostScene, TextThatIsNoNumberLeavesTheValueAlone) {
  Node node;
  // 1e999 is well formed but too large for a float.
  for (const char* text : {"", "heavy", "12 kg", "1e999"}) {
    node.SetUserPropString("key", text);
    int whole = 5;
    float real = 5;
    EXPECT_FALSE(node.GetUserPropInt("key", whole) || node.GetUserPropFloat("key", real)) << text;
    EXPECT_EQ(whole, 5);
    EXPECT_EQ(real, 5);
  }
}

TEST(HostScene, FacesJoinedThroughAnotherShareANormal) {
  // Four faces at vertex 0, looking along +Z, +X, +Y and -Z. The third joins the first two.
  MeshData data;
  data.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  data.faces = {{{0, 1, 2}, 0b001}, {{0, 2, 3}, 0b010}, {{0, 3, 1}, 0b011}, {{0, 2, 1}, 0b100}};
  TriangleMesh mesh(data);
  mesh.buildNormals();

  const RenderVertex& corner = mesh.RenderVertices()[0];
  ASSERT_EQ(corner.NormalCount(), 2U);
  EXPECT_EQ(corner.further[0].smoothing_group, 0b011U);
  // The normals +Z, +X and +Y add up to (1, 1, 1), since 0b011 links 0b001 with 0b010, while 0b100
  // shares no bit and keeps its own.
  EXPECT_EQ(corner.further[0].normal, (Point3{1, 1, 1} / std::sqrt(3.0F)));
  EXPECT_EQ(corner.further[1].normal, (Point3{0, 0, -1}));
}

TEST(HostScene, PrimitivesConvertToMeshesThatFaceOutward) {
  const Point3 inside{0, 0, 1};
  for (const auto& object : {MakeBox(2, 3, 4), MakeSphere(2), MakeCapsule(1, 5)}) {
    auto* converted = static_cast<TriObject*>(object->ConvertToType(0, kTriObjectClass));
    Mesh& mesh = converted->GetMesh();
    mesh.buildNormals();
    // Euler's V - E + F = 2 with E = 3F / 2 gives F = 2V - 4, so 8 vertices go with 12 faces.
    EXPECT_EQ(mesh.Faces().size(), 2 * mesh.Vertices().size() - 4);  // As on any closed surface.
    for (std::size_t f = 0; f < mesh.Faces().size(); ++f) {
      const Point3& corner = mesh.Vertices()[mesh.Faces()[f].vertices[0]];
      // The shapes are convex and hold `inside`, so an outward normal points away from it.
      EXPECT_GT(DotProd(mesh.FaceNormals()[f], corner - inside), 0) << "face " << f;
    }
    converted->DeleteMe();
  }
}

}  // namespace
}  // namespace host
