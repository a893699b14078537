/*
 * Tests the geometry data blocks: how their setters keep the lists in step, what they derive from
 * them, and what survives writing and reading. The vertices set the length that normals and colors
 * must match, so the tests assign vertices first. Results are checked through the getters and also
 * through FieldBytes and DumpText, which show counts and flags as they are stored.
 */
#include <cmath>

#include "tests/nif/support.h"

namespace nif {
namespace {

TEST(Geometry, NewVerticesGiveANewSphereAndEmptyTheOtherLists) {
  const auto data = New<NiTriShapeData>();
  data->AssignVertices({{3, 4, 5}});
  data->AssignNormals({{0, 0, 1}});
  data->AssignVertexColors({{1, 1, 1, 1}});
  data->ResizeUVSets(1);
  data->AssignUVSet(0, {{1, 1}});
  data->BuildMatchGroups();

  // The center is the middle of the extent, not the mean of the vertices: x runs from 0 to 10,
  // which gives 5, while the mean would be about 3.67. The radius reaches the farthest vertex, 5
  // away.
  data->AssignVertices({{0, 2, 0}, {1, 2, 0}, {10, 2, 0}});
  EXPECT_EQ(data->FetchCenter(), Vec3f(5, 2, 0));
  EXPECT_EQ(data->FetchRadius(), 5);
  EXPECT_FALSE(data->HasMatchGroups());
  EXPECT_THAT(data->DumpText(true),
              AllOf(HasSubstr("Has Normals:  0"), HasSubstr("Has Vertex Colors:  0"),
                    HasSubstr("Num UV Sets:  1"), Not(HasSubstr("UV Sets["))));
}

TEST(Geometry, ListsOfTheWrongSizeAreRefused) {
  const auto data = New<NiTriShapeData>();
  data->AssignVertices({{}, {}});
  const auto wrong_size = Refuses("Vector size must equal Vertex Count or zero.");
  EXPECT_THAT([&] { data->AssignNormals(std::vector<Vec3f>(1)); }, wrong_size);
  EXPECT_THAT([&] { data->AssignVertexColors(std::vector<ColorRGBA>(3)); }, wrong_size);
  EXPECT_THAT([&] { data->AssignUVSet(0, {}); }, Refuses("Vector size must equal Vertex Count."));
  EXPECT_THROW(data->AssignUVSet(0, std::vector<UVCoord>(2)), std::out_of_range);

  // 65535 triangles are the most that is allowed. At three points each they give 196605, which
  // needs more than 16 bits.
  data->AssignTriangles(std::vector<Triangle>(65535));
  EXPECT_THAT(data->DumpText(false), HasSubstr("Num Triangle Points:  196605"));
  EXPECT_THAT([&] { data->AssignTriangles(std::vector<Triangle>(65536)); },
              Refuses("Invalid Triangle Count: must be between 0 and 65535."));
  // The setter accepts 65536 vertices, one more than a 16-bit count can express, so the refusal
  // comes only when the groups are built.
  data->AssignVertices(std::vector<Vec3f>(65536));
  EXPECT_THROW(data->BuildMatchGroups(), std::runtime_error);
}

TEST(Geometry, MatchGroupsAreBuiltAfreshFromEqualPositions) {
  const auto data = New<NiTriShapeData>();
  // Negative zero equals zero, so vertices 0 and 2 match. 1e-6 is a different position, as there
  // is no tolerance, and NAN does not equal even itself, so the last vertex gets an empty group.
  data->AssignVertices({{0, 0, 0}, {1e-6F, 0, 0}, {-0.0F, 0, 0}, {0, NAN, 0}});
  data->BuildMatchGroups();
  data->BuildMatchGroups();
  // First comes the number of groups, then for each vertex the size of its group and the members.
  // The second build must replace the first, not add to it.
  const std::array<std::uint16_t, 10> groups{4, /**/ 2, 0, 2, /**/ 1, 1, /**/ 2, 0, 2, /**/ 0};
  EXPECT_THAT(FieldBytes(*data), testing::EndsWith(Bytes(groups)));
}

TEST(Geometry, StripsYieldTrianglesOfOneWinding) {
  const auto data = New<NiTriStripsData>();
  data->ResizeStrips(3);
  // A strip counts as its length minus two, even when empty, so three empty strips give -6, which
  // wraps to 65530 in 16 bits.
  EXPECT_EQ(data->CountStripTriangles(), 65536 - 6);
  data->AssignStrip(0, {9, 9, 9, 9, 9, 9});
  // Replaces the six points above, so the lengths are now 5, 2 and 3, and the count is 3 + 0 + 1 =
  // 4.
  data->AssignStrip(0, {0, 1, 2, 2, 3});
  data->AssignStrip(1, {7, 8});
  data->AssignStrip(2, {4, 5, 6});
  EXPECT_THROW(data->AssignStrip(3, {}), std::out_of_range);
  EXPECT_THROW(data->FetchStrip(3), std::out_of_range);

  for (const auto& strips : {data, Read(Write(data)).As<NiTriStripsData>(0)}) {
    EXPECT_EQ(strips->CountStripTriangles(), 4);
    EXPECT_THAT(strips->DumpText(false), HasSubstr("Num Triangles:  4"));
    // The second triangle of a strip is reversed to keep the winding: 1, 2, 2 becomes 2, 2, 1.
    // Triangles with a repeated corner stay in the list, and a strip of two points yields none.
    EXPECT_THAT(strips->TriangleList(), ElementsAre(Triangle{0, 1, 2}, Triangle{2, 2, 1},
                                                    Triangle{2, 2, 3}, Triangle{4, 5, 6}));
  }
}

TEST(Geometry, ListsReadFromAnOldFileSurviveInANewOne) {
  const auto shape = New<NiTriShapeData>();
  shape->AssignTriangles({{0, 1, 2}});
  const auto strips = New<NiTriStripsData>();
  strips->ResizeStrips(1);
  strips->AssignStrip(0, {0, 1, 2});
  const auto skin = New<NiSkinPartition>();
  SkinPartitionBlock& partition = skin->partitions.emplace_back();
  partition.has_vertex_map = partition.has_vertex_weights = partition.has_strips = true;
  partition.vertex_map = {5};
  partition.vertex_weights = {{0.5F}};
  partition.strips = {{0, 0, 0}};

  for (const BlockRef<NiObject>& block : std::vector<BlockRef<NiObject>>{shape, strips, skin}) {
    // The detour through the old version must give the same bytes as writing the new version at
    // once.
    EXPECT_EQ(Write(Read(Write(block, k10_0_1_2))[0], k10_1_0_0), Write(block, k10_1_0_0));
  }
}

// Particle data whose positions come at run time counts vertices and keeps lists of that length.
TEST(Geometry, AFileMayCountVerticesThatItDoesNotHold) {
  const auto held = New<NiParticlesData>();
  held->AssignVertices({{1, 2, 3}, {4, 5, 6}});
  held->AssignNormals({{0, 0, 1}, {0, 1, 0}});
  held->has_sizes = true;
  held->sizes = {0.5F, 2};
  std::string fields = FieldBytes(*held);
  constexpr std::size_t kHasVertices = sizeof(std::uint32_t) + 2 * sizeof(std::uint16_t);
  // Clears the flag and cuts out the two positions behind it, while the count and the other lists
  // stay at 2.
  fields[kHasVertices] = 0;
  fields.erase(kHasVertices + 1, 2 * sizeof(Vec3f));

  const auto unheld = Read(FileOf("NiParticlesData", fields, k20_0_0_5)).As<NiParticlesData>(0);
  EXPECT_EQ(FieldBytes(*unheld), fields);
  EXPECT_THAT(unheld->DumpText(false), HasSubstr("Num Vertices:  2\n"));
  EXPECT_NO_THROW(unheld->AssignNormals(std::vector<Vec3f>(2)));

  // The vertex count drops to 0 but the sizes keep their two entries, so writing must refuse the
  // block.
  unheld->AssignVertices({});
  EXPECT_THAT([&] { FieldBytes(*unheld); }, Refuses(HasSubstr("\"Sizes\" has 2 entries")));
}

TEST(Geometry, AShaderNameCarriesTheLinkWithIt) {
  const auto shape = New<NiTriShape>();
  shape->AssignShaderName("glass");
  EXPECT_THAT(FieldBytes(*shape), testing::EndsWith(Bytes(true, Sized("glass"), kNull)));
  shape->AssignShaderName("");
  EXPECT_EQ(FieldBytes(*shape), FieldBytes(*New<NiTriShape>()));
}

}  // namespace

}  // namespace nif
