// The strip generator on its own, and against meshoptimizer.
#include <meshoptimizer.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "bench/suite.h"
#include "strips/primitive_groups.h"
#include "tests/strips/meshes.h"

namespace bench {
namespace {

using strips::Indices;
using strips::samples::Quality;

// Used both to generate our strips and to measure either side's, so the misses are counted for the
// cache we aim at.
constexpr std::size_t kCacheSize = 24;
constexpr int kGridSide = 128;
// A closed ball of V vertices has 2V - 4 triangles: 2 * 1,852 - 4 = 3,700.
constexpr strips::Index kIrregularVertices = 1852;  // 3,700 triangles
constexpr int kLooseTriangles = 20'000;
constexpr int kPatches = 2'500;  // 20,000 triangles

// Takes the first group only, and at() throws if there is none. Judge checks that this one strip
// accounts for all the triangles.
Indices OurStrip(const Indices& triangles) {
  return std::move(strips::GenerateStrips(triangles, {kCacheSize, true}).at(0).indices);
}

std::vector<unsigned> PeerStrip(const std::vector<unsigned>& triangles, std::size_t vertex_count) {
  constexpr unsigned kStitchWithDegenerates = 0;
  std::vector<unsigned> ordered(triangles.size());
  // Stripping follows the order of its input, so the triangles are first put in an order that
  // suits strips. Both steps are timed as the peer's work.
  meshopt_optimizeVertexCacheStrip(ordered.data(), triangles.data(), triangles.size(),
                                   vertex_count);
  // The bound is the worst case. The call returns the length really used, and the vector is cut
  // down to it.
  std::vector<unsigned> strip(meshopt_stripifyBound(ordered.size()));
  strip.resize(meshopt_stripify(strip.data(), ordered.data(), ordered.size(), vertex_count,
                                kStitchWithDegenerates));
  return strip;
}

Quality Judge(const Indices& strip, const Indices& triangles) {
  // Compares the number of indices after unstripping, not the triangles themselves.
  Require(strips::Unstrip(strip).size() == triangles.size(), "a strip draws all its triangles");
  return strips::samples::Measure(strip, kCacheSize);
}

void AddGrid(Suite& suite, const std::string& name, const Indices& triangles) {
  const Quality quality = Judge(OurStrip(triangles), triangles);
  suite.AtMost(name + ": indices per triangle", Known(quality.indices_per_triangle), 1.4);
  suite.AtMost(name + ": misses per triangle", Known(quality.misses_per_triangle), 0.8);
}

// The most that each figure may be of meshoptimizer's. Misses go unjudged where nothing is set.
struct PeerLimits {
  double indices;
  std::optional<double> misses;
  double time;
};

void AddAgainstPeer(Suite& suite, const std::string& name, const Indices& triangles,
                    const PeerLimits& limits) {
  // The highest index plus one, so 1,851 gives 1,852. The list must not be empty, because the
  // maximum is dereferenced.
  const std::size_t vertex_count = *std::max_element(triangles.begin(), triangles.end()) + 1;
  // Converted here, so that widening the indices is not charged to the peer's time.
  const std::vector<unsigned> wide(triangles.begin(), triangles.end());
  const std::vector<unsigned> peer_strip = PeerStrip(wide, vertex_count);
  const Quality ours = Judge(OurStrip(triangles), triangles);
  // Converted back, so that both strips go through the same check and measure.
  const Quality peer = Judge(Indices(peer_strip.begin(), peer_strip.end()), triangles);

  suite.AtMost(name + ": indices / meshoptimizer",
               Known(ours.indices_per_triangle / peer.indices_per_triangle), limits.indices);
  if (limits.misses) {
    suite.AtMost(name + ": misses / meshoptimizer",
                 Known(ours.misses_per_triangle / peer.misses_per_triangle), *limits.misses);
  }
  const Figure our_time = suite.Time(name, [=] { return OurStrip(triangles); });
  const Figure peer_time =
      suite.Time(name + ", meshoptimizer", [=] { return PeerStrip(wide, vertex_count); });
  suite.AtMost(name + ": time / meshoptimizer", Ratio(our_time, peer_time), limits.time);
}

}  // namespace

void AddStripTargets(Suite& suite) {
  const Indices grid = strips::samples::Grid(kGridSide);
  AddGrid(suite, "strip a grid", grid);
  // Held to the same limits as the ordered grid, so a good result may not depend on the order of
  // the input.
  AddGrid(suite, "strip a shuffled grid", strips::samples::Shuffled(grid));
  AddAgainstPeer(suite, "strip an irregular mesh",
                 strips::samples::IrregularBall(kIrregularVertices), {1.05, 1.05, 2});
  // The empty braces leave `misses` unset, so only length and time are compared.
  AddAgainstPeer(suite, "strip loose triangles",
                 strips::samples::Shuffled(strips::samples::LooseTriangles(kLooseTriangles)),
                 {1.0, {}, 1.5});
  AddAgainstPeer(suite, "strip patches of 2 x 2 quads",
                 strips::samples::Shuffled(strips::samples::Patches(2, kPatches)), {1.03, {}, 1.5});
}

}  // namespace bench
