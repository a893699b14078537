// Triangle lists to strip, and the two figures that strips are judged by.
#pragma once

#include <cstddef>
#include <span>

#include "strips/generator.h"

namespace strips::samples {

// A square of `side` x `side` quads, two triangles each, row by row.
Indices Grid(int side);

// `count` squares of `side` x `side` quads, each with vertices of its own: what a mesh with hard
// edges or seams welds into.
Indices Patches(int side, int count);

// `count` triangles that share no vertex, as a flat-shaded mesh welds into.
Indices LooseTriangles(int count);

// The Delaunay triangulation of random points on a sphere: closed, with anything from three to a
// dozen triangles around a vertex, and no regular patch anywhere.
Indices IrregularBall(Index vertex_count);

// The same triangles in random order, each beginning at a random corner.
Indices Shuffled(std::span<const Index> triangles);

struct Quality {
  double indices_per_triangle;
  double misses_per_triangle;
};

// What drawing `strip` costs with a first-in-first-out cache of `cache_size` vertices.
Quality Measure(std::span<const Index> strip, std::size_t cache_size);

}  // namespace strips::samples
