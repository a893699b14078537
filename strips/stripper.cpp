/*
 * Sorts the generated strips by size: long ones are kept whole, short ones are unwound into
 * triangles that gather in one list.
 */
#include "strips/stripper.h"

namespace strips::triangle_stripper {

std::vector<Primitive> tri_stripper::Strip() const {
  std::vector<Primitive> primitives;
  Indices leftovers;
  for (Indices& strip : MakeStrips(triangles_, settings_.cache_size)) {
    const Indices drawn = Unstrip(strip);
    // Three indices make a triangle, so 6 of them meet a minimum of 2.
    if (drawn.size() / 3 >= settings_.min_strip_size) {
      primitives.push_back({PrimitiveType::kTriangleStrip, std::move(strip)});
    } else {
      leftovers.insert(leftovers.end(), drawn.begin(), drawn.end());
    }
  }
  if (!leftovers.empty()) primitives.push_back({PrimitiveType::kTriangles, std::move(leftovers)});
  return primitives;
}

}  // namespace strips::triangle_stripper
