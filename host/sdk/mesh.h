// The host's triangle mesh.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "host/sdk/math.h"

namespace host {

// The indices of a face's three corners, counter-clockwise as seen from its front.
using Corners = std::array<std::uint32_t, 3>;

struct Face {
  static constexpr int kMaterialShift = 16;

  Corners vertices{};
  std::uint32_t smoothing_group = 0;  // Faces whose masks share a bit are shaded as one surface.
  std::uint32_t flags = 0;

  int MaterialId() const { return static_cast<int>(flags >> kMaterialShift); }
};

struct RenderNormal {
  Point3 normal;
  std::uint32_t smoothing_group = 0;
};

// The normals of one vertex: one for each smooth surface that meets there.
struct RenderVertex {
  static constexpr std::uint32_t kCountMask = 0xFF;
  static constexpr std::uint32_t kSpecified = 0x4000;  // `first` was given, not computed.

  std::uint32_t flags = 0;
  RenderNormal first;
  std::span<const RenderNormal> further;  // All of them, when there are several.

  std::uint32_t NormalCount() const { return flags & kCountMask; }
};

class Mesh {
 public:
  virtual ~Mesh() = default;

  virtual std::span<const Point3> Vertices() const = 0;
  virtual std::span<const Face> Faces() const = 0;

  // Texture and colour faces run parallel to Faces(), and are empty in a mesh that has none.
  virtual std::span<const Point3> TextureVertices() const = 0;
  virtual std::span<const Corners> TextureFaces() const = 0;
  virtual std::span<const Color> ColorVertices() const = 0;
  virtual std::span<const Corners> ColorFaces() const = 0;

  // Fills the two lists below it, which run parallel to Vertices() and to Faces().
  virtual void buildNormals() = 0;
  virtual std::span<const RenderVertex> RenderVertices() const = 0;
  virtual std::span<const Point3> FaceNormals() const = 0;
};

}  // namespace host
