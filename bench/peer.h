// The same scene as cereal would have it: what a file stores of each block, and nothing more.
#pragma once

#include <cereal/archives/binary.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nif/core/math.h"

namespace bench::peer {

// Arrays of numbers, which cereal moves in one piece.
struct Mesh {
  template <class Archive>
  void serialize(Archive& archive) {
    archive(vertices, normals, colors, uvs, triangles);
  }

  std::vector<float> vertices, normals, colors, uvs;
  std::vector<std::uint16_t> triangles;
};

struct Object {
  virtual ~Object() = default;

  template <class Archive>
  void serialize(Archive& /*archive*/) {}
};

using Link = std::shared_ptr<Object>;

struct Node final : Object {
  template <class Archive>
  void serialize(Archive& archive) {
    archive(name, extra_data, controller, flags,
            cereal::binary_data(&translation, sizeof(translation)),
            cereal::binary_data(&rotation, sizeof(rotation)), scale, properties, collision_object,
            children, effects);
  }

  std::string name;
  std::vector<Link> extra_data;
  Link controller;
  std::uint16_t flags = 0;
  nif::Vec3f translation;
  nif::Mat33f rotation;
  float scale = 1;
  std::vector<Link> properties;
  Link collision_object;
  std::vector<Link> children;
  std::vector<Link> effects;
};

}  // namespace bench::peer

CEREAL_REGISTER_TYPE(bench::peer::Node)
CEREAL_REGISTER_POLYMORPHIC_RELATION(bench::peer::Object, bench::peer::Node)
