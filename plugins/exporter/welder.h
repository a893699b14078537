// Merges the corners of faces into shared vertices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "nif/core/math.h"

namespace exporter {

// What a mesh does not have is left at zero.
struct Vertex {
  nif::Vec3f position;
  nif::Vec3f normal;
  nif::UVCoord uv;
  nif::ColorRGB color;
};

// Two vertices match when they are at most `threshold` apart on each axis and equal in all else.
//
// The search is a spatial hash over a grid whose cells are a few thresholds wide. The key holds the
// normal, UV and colour beside the cell, so the vertices under one key are more than a threshold
// apart, or they would have been welded: only a few fit, however dense the mesh is.
class Welder {
 public:
  explicit Welder(float threshold);

  // The index of the first vertex that matches, which is `vertex` itself, appended, if no other.
  std::size_t AddWeldedVertex(const Vertex& vertex);

  std::vector<Vertex> TakeVertices() && { return std::move(vertices_); }

 private:
  static constexpr std::size_t kNone = SIZE_MAX;

  // A vertex's place in the chain of its bucket.
  struct Entry {
    std::uint64_t key;
    std::size_t vertex;
    std::size_t next;
  };

  bool Matches(const Vertex& a, const Vertex& b) const;
  std::size_t FirstMatch(std::uint64_t key, const Vertex& vertex) const;
  std::size_t Append(const Vertex& vertex);
  void Insert(std::uint64_t key, std::size_t vertex);
  void Link(std::size_t entry);

  float threshold_;
  double cells_per_unit_;
  std::vector<Vertex> vertices_;
  std::vector<Entry> entries_;
  std::vector<std::size_t> buckets_;  // The first entry of each; a power of two in number.
};

}  // namespace exporter
