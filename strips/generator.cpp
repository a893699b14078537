#include "strips/generator.h"

namespace strips {
namespace {

bool IsDegenerate(Index a, Index b, Index c) { return a == b || b == c || c == a; }

}  // namespace

std::vector<Indices> MakeStrips(std::span<const Index> triangles, std::size_t /*cache_size*/) {
  std::vector<Indices> strips;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    if (IsDegenerate(triangles[i], triangles[i + 1], triangles[i + 2])) continue;
    strips.push_back({triangles[i], triangles[i + 1], triangles[i + 2]});
  }
  return strips;
}

Indices Stitch(std::span<const Indices> strips) {
  Indices joined;
  for (const Indices& strip : strips) {
    if (!joined.empty()) {
      joined.insert(joined.end(), {joined.back(), strip.front()});
      // A strip keeps its winding only if it begins at an even position.
      if (joined.size() % 2 != 0) joined.push_back(strip.front());
    }
    joined.insert(joined.end(), strip.begin(), strip.end());
  }
  return joined;
}

Indices Unstrip(std::span<const Index> strip) {
  Indices triangles;
  for (std::size_t i = 0; i + 2 < strip.size(); ++i) {
    if (IsDegenerate(strip[i], strip[i + 1], strip[i + 2])) continue;
    const std::size_t odd = i % 2;
    triangles.insert(triangles.end(), {strip[i + odd], strip[i + 1 - odd], strip[i + 2]});
  }
  return triangles;
}

}  // namespace strips
