// Strips for collision meshes: separate strips, and a plain list of the triangles left over.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "strips/generator.h"

namespace strips::triangle_stripper {

enum class PrimitiveType { kTriangles = 4, kTriangleStrip = 5 };

struct Primitive {
  PrimitiveType type = PrimitiveType::kTriangleStrip;
  Indices indices;
};

struct Settings {
  std::size_t cache_size = kDefaultCacheSize;
  std::size_t min_strip_size = 2;  // In triangles.
};

class tri_stripper {
 public:
  // `triangles` holds three indices for each triangle.
  explicit tri_stripper(Indices triangles, const Settings& settings = {})
      : triangles_(std::move(triangles)), settings_(settings) {}

  // The strips of at least the minimum size, then one list of the remaining triangles if there are
  // any. Degenerate triangles are dropped.
  std::vector<Primitive> Strip() const;

 private:
  Indices triangles_;
  Settings settings_;
};

}  // namespace strips::triangle_stripper
