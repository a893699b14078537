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

// Left to itself, cereal would move an array of records one member at a time.
template <class Archive, class Value>
void InOnePiece(Archive& archive, std::vector<Value>& values) {
  // One function serves both directions. When saving, the size comes from the vector and the
  // resize changes nothing. When loading, the archive overwrites the size, and the resize must
  // come before data() is taken, as it may move the storage.
  cereal::size_type size = values.size();
  archive(cereal::make_size_tag(size));
  values.resize(size);
  archive(cereal::binary_data(values.data(), size * sizeof(Value)));
}

struct Mesh {
  template <class Archive>
  void serialize(Archive& archive) {
    // The order of these calls is the layout of the file, for writing and reading alike.
    InOnePiece(archive, vertices);
    InOnePiece(archive, normals);
    InOnePiece(archive, colors);
    InOnePiece(archive, uvs);
    InOnePiece(archive, triangles);
  }

  std::vector<nif::Vec3f> vertices;
  std::vector<nif::Vec3f> normals;
  std::vector<nif::ColorRGBA> colors;
  std::vector<nif::UVCoord> uvs;
  std::vector<nif::Triangle> triangles;
};

struct Object {
  // Makes the type polymorphic, which cereal needs to save a Node through a Link.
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

// Node::serialize never names its base class, so cereal has to be told of the relation here. The
// registration must follow the archive headers, since it binds the type to the archives already
// included.
CEREAL_REGISTER_TYPE(bench::peer::Node)
CEREAL_REGISTER_POLYMORPHIC_RELATION(bench::peer::Object, bench::peer::Node)
