// Welding by plain search: what Welder must agree with, and what its speed is measured against.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "plugins/exporter/welder.h"

namespace exporter {

class LinearWelder {
 public:
  explicit LinearWelder(float threshold) : threshold_(threshold) {}

  std::size_t AddWeldedVertex(const Vertex& vertex) {
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
      const Vertex& old = vertices_[i];
      if (Near(old.position.x, vertex.position.x) && Near(old.position.y, vertex.position.y) &&
          Near(old.position.z, vertex.position.z) && old.normal == vertex.normal &&
          old.uv == vertex.uv && old.color == vertex.color) {
        return i;
      }
    }
    vertices_.push_back(vertex);
    return vertices_.size() - 1;
  }

 private:
  bool Near(float a, float b) const { return std::abs(a - b) <= threshold_; }

  float threshold_;
  std::vector<Vertex> vertices_;
};

}  // namespace exporter
