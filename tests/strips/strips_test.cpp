/*
 * Checks that both strippers draw exactly the triangles they were given, and that the strips are
 * short and suit the vertex cache. Coverage makes a mesh and its census, and its tests take a
 * second census from the output, with CountStrip for strips and CountList for lists. Equal
 * censuses mean that no triangle was lost, added, repeated or turned over. The remaining tests
 * cover empty input, stitching, cost and renumbering on small or regular meshes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <stdexcept>
#include <string>

#include "strips/generator.h"
#include "strips/primitive_groups.h"
#include "strips/stripper.h"
#include "tests/strips/meshes.h"

namespace strips {
namespace {

using samples::Grid;
using samples::IrregularBall;
using samples::LooseTriangles;
using samples::Measure;
using samples::Patches;
using samples::Shuffled;
using testing::ElementsAre;
using testing::IsEmpty;

// How often each triangle occurs, whichever corner it begins at. Degenerate ones don't count.
using Census = std::map<std::array<Index, 3>, int>;

void Count(std::array<Index, 3> triangle, Census& census) {
  // Puts the smallest index first, so {5, 2, 7} and {7, 5, 2} both count as {2, 7, 5}. A rotation
  // keeps the winding, so {2, 5, 7}, the same triangle from behind, is counted apart.
  std::rotate(triangle.begin(), std::min_element(triangle.begin(), triangle.end()), triangle.end());
  const auto [a, b, c] = triangle;
  if (a != b && b != c && c != a) ++census[triangle];
}

// The length must be a multiple of three.
void CountList(const Indices& list, Census& census) {
  for (std::size_t i = 0; i < list.size(); i += 3)
    Count({list[i], list[i + 1], list[i + 2]}, census);
}

void CountStrip(const Indices& strip, Census& census) {
  for (std::size_t i = 2; i < strip.size(); ++i) {
    std::array triangle = {strip[i - 2], strip[i - 1], strip[i]};
    // The winding alternates along a strip: 0 1 2 3 draws {0, 1, 2} and then {2, 1, 3}. Degenerate
    // triangles between stitched strips are dropped by Count, but they still take part in this
    // alternation.
    if (i % 2 != 0) std::swap(triangle[0], triangle[1]);
    Count(triangle, census);
  }
}

// So few vertices that most edges are shared by many triangles, and many triangles are repeated.
Indices Tangle(std::size_t triangle_count, unsigned vertex_count) {
  // A fixed seed gives the same mesh on every run.
  std::mt19937 random(vertex_count);
  Indices triangles(3 * triangle_count);
  for (Index& index : triangles) index = static_cast<Index>(random() % vertex_count);
  return triangles;
}

// Uses every index there is, and would take billions of steps if a vertex's triangles were
// searched.
Indices HugeFan() {
  Indices triangles;
  // Counts down because no Index exceeds 65535, so counting up to it would wrap and never end. The
  // 65534 triangles all share vertex 0.
  for (Index rim = 65535; rim > 1; --rim) {
    triangles.insert(triangles.end(), {0, static_cast<Index>(rim - 1), rim});
  }
  return triangles;
}

struct Mesh {
  std::string name;
  // A plain function pointer, so the lambdas below can't capture anything.
  Indices (*make)();
};

// The test framework finds this by its name and uses it for the names of the tests too, so mesh
// names must be unique and made of letters and digits.
void PrintTo(const Mesh& mesh, std::ostream* out) { *out << mesh.name; }

class Coverage : public testing::TestWithParam<Mesh> {
 protected:
  // The members are initialized before this body runs, so the list is ready to be counted.
  Coverage() { CountList(triangles_, expected_); }

  const Indices triangles_ = GetParam().make();
  Census expected_;
};

TEST_P(Coverage, GroupsDrawEveryTriangleOnceWithItsWinding) {
  // Stitched, kept apart, and with no cache at all: the settings may change the order and the
  // cost, but not what is drawn.
  for (const StripSettings settings : {StripSettings{24, true}, {24, false}, {0, true}}) {
    const std::vector<PrimitiveGroup> groups = GenerateStrips(triangles_, settings);
    Census drawn;
    for (const PrimitiveGroup& group : groups) {
      // Even lone triangles come out as strips here, never as a list.
      ASSERT_EQ(group.type, PrimitiveType::kStrip);
      CountStrip(group.indices, drawn);
    }
    EXPECT_EQ(drawn, expected_);
  }
}

TEST_P(Coverage, StripperDrawsEveryTriangleOnceWithItsWinding) {
  // Triangles that don't make a strip of the minimum size come as a list instead, so the census
  // has to add up both kinds.
  for (const std::size_t min_strip_size : {2, 9}) {
    Census drawn;
    const triangle_stripper::tri_stripper stripper(triangles_, {.min_strip_size = min_strip_size});
    for (const auto& [type, indices] : stripper.Strip()) {
      if (type == triangle_stripper::PrimitiveType::kTriangles) {
        CountList(indices, drawn);
      } else {
        // Unstrip gives three indices per triangle, so this asks for at least `min_strip_size`
        // triangles in each strip.
        ASSERT_GE(Unstrip(indices).size(), 3 * min_strip_size);
        CountStrip(indices, drawn);
      }
    }
    EXPECT_EQ(drawn, expected_);
  }
}

// Each mesh strains something else. TwoSided has faces back to back on the same vertices. Four
// vertices allow only 8 different triangles, counting both windings, so the 200 of Duplicates must
// repeat some. Scattered has so many vertices that few triangles touch, and Loose has none that
// do.
INSTANTIATE_TEST_SUITE_P(
    Strips, Coverage,
    testing::Values(Mesh{"Grid", [] { return Shuffled(Grid(20)); }},
                    Mesh{"Irregular", [] { return IrregularBall(200); }},
                    Mesh{"TwoSided", [] { return Indices{0, 1, 2, 2, 1, 0, 2, 1, 3, 3, 1, 2}; }},
                    Mesh{"Duplicates", [] { return Tangle(200, 4); }},
                    Mesh{"NonManifold", [] { return Tangle(2000, 30); }},
                    Mesh{"Scattered", [] { return Tangle(500, 60000); }}, Mesh{"HugeFan", HugeFan},
                    Mesh{"Loose", [] { return Shuffled(LooseTriangles(300)); }},
                    Mesh{"Patches", [] { return Shuffled(Patches(2, 100)); }}),
    testing::PrintToStringParamName());

TEST(Strips, NothingToDrawGivesNoPrimitive) {
  // The second list has two triangles, but each repeats a corner and so draws nothing.
  for (const Indices& triangles : {Indices{}, Indices{1, 1, 2, 3, 4, 3}}) {
    EXPECT_THAT(GenerateStrips(triangles, {}), IsEmpty());
    EXPECT_THAT(triangle_stripper::tri_stripper(triangles).Strip(), IsEmpty());
  }
}

TEST(Strips, AQuadAndALoneTriangleAreStitchedKeptApartOrLeftOver) {
  // The first and last triangles share the edge 1-2 and form the quad. The lone one stands between
  // them, so the list order alone does not lead to the strip.
  const Indices triangles = {0, 1, 2, 4, 5, 6, 2, 1, 3};
  EXPECT_EQ(GenerateStrips(triangles, {.stitch = true}).size(), 1);
  EXPECT_EQ(GenerateStrips(triangles, {.stitch = false}).size(), 2);

  const auto primitives = triangle_stripper::tri_stripper(triangles).Strip();
  ASSERT_EQ(primitives.size(), 2);
  EXPECT_EQ(primitives[0].type, triangle_stripper::PrimitiveType::kTriangleStrip);
  // The order is left open, since the strip may begin at either end of the quad.
  EXPECT_THAT(primitives[0].indices, testing::UnorderedElementsAre(0, 1, 2, 3));
  EXPECT_EQ(primitives[1].type, triangle_stripper::PrimitiveType::kTriangles);
  EXPECT_THAT(primitives[1].indices, testing::UnorderedElementsAre(4, 5, 6));
}

TEST(Strips, AreShortAndSuitTheCacheTheyAreMadeFor) {
  const struct {
    Indices triangles;
    std::size_t cache_size;
    // Some of these limits leave little or no room. Loose triangles miss the cache three times
    // each, and their 5 indices are 3 corners and 2 to link them. A patch of side 2 has 9 vertices
    // for 8 triangles, so 1.125 means that each vertex is loaded only once.
    samples::Quality limit;
  } cases[] = {{Grid(128), 24, {1.4, 0.8}},
               {Shuffled(Grid(128)), 24, {1.4, 0.8}},
               {Grid(128), 12, {1.55, 0.8}},
               {IrregularBall(500), 24, {1.6, 0.75}},
               {Shuffled(LooseTriangles(1000)), 24, {5.0, 3.0}},
               {Shuffled(Patches(2, 300)), 24, {2.15, 1.125}}};
  for (const auto& [triangles, cache_size, limit] : cases) {
    const Indices strip = GenerateStrips(triangles, {.cache_size = cache_size}).at(0).indices;
    const samples::Quality quality = Measure(strip, cache_size);
    EXPECT_LE(quality.indices_per_triangle, limit.indices_per_triangle);
    EXPECT_LE(quality.misses_per_triangle, limit.misses_per_triangle);
  }
}

TEST(Strips, RemappingNumbersVerticesByFirstUseAcrossGroups) {
  const std::vector<PrimitiveGroup> groups = {{PrimitiveType::kStrip, {7, 3, 3, 0}},
                                              {PrimitiveType::kList, {0, 5, 7}}};
  // 7, 3 and 0 become 0, 1 and 2 in the first group. The numbering goes on in the second: 0 is
  // still 2, 5 is new and becomes 3, and 7 is still 0.
  const std::vector<PrimitiveGroup> remapped = RemapIndices(groups, 8);
  ASSERT_EQ(remapped.size(), 2);
  EXPECT_THAT(remapped[0].indices, ElementsAre(0, 1, 1, 2));
  EXPECT_THAT(remapped[1].indices, ElementsAre(2, 3, 0));
  EXPECT_EQ(remapped[1].type, PrimitiveType::kList);
  // The second argument is a vertex count and must exceed the highest index. As 7 is in use, 8 is
  // enough and 7 is not.
  EXPECT_THROW(RemapIndices(groups, 7), std::out_of_range);
}

}  // namespace
}  // namespace strips
