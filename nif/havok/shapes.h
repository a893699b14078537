// Collision shapes that have one material and a geometry of their own.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "nif/core/math.h"
#include "nif/havok/base.h"
#include "nif/scene/geometry_data.h"

namespace nif {

// Gives the shapes that have a single material their geometry, from spheres and boxes to strips
// and sets of vertices. The material sits in this base and is set through it for all of them. Some
// types keep their fields private behind setters that only store, others leave them open, and in
// both the Fields method decides what the file holds.
class bhkSphereRepShape : public AbstractBlock<bhkSphereRepShape, bhkShape, "bhkSphereRepShape"> {
 public:
  void Fields(FieldWalk& f);

  void AssignMaterial(std::uint32_t material) { material_ = material; }

 private:
  std::uint32_t material_ = 0;
};

// Adds no fields. Sphere, box and capsule derive from it, but bhkConvexVerticesShape, despite its
// name, does not.
struct bhkConvexShape : AbstractBlock<bhkConvexShape, bhkSphereRepShape, "bhkConvexShape"> {};

class bhkSphereShape : public Block<bhkSphereShape, bhkConvexShape, "bhkSphereShape"> {
 public:
  void Fields(FieldWalk& f);

  void AssignRadius(float radius) { radius_ = radius; }

 private:
  float radius_ = 0;
};

class bhkBoxShape : public Block<bhkBoxShape, bhkConvexShape, "bhkBoxShape"> {
 public:
  void Fields(FieldWalk& f);

  void AssignDimensions(const Vec3f& dimensions) { dimensions_ = dimensions; }

 private:
  float unknown_float_1_ = 0;
  FixedArray<4, std::uint16_t> unknown_shorts_;
  Vec3f dimensions_;
  float unknown_float_2_ = 0;
};

// Two end points and three radii. No setter updates another field, so a capsule of one radius
// needs all three set to it.
class bhkCapsuleShape : public Block<bhkCapsuleShape, bhkConvexShape, "bhkCapsuleShape"> {
 public:
  void Fields(FieldWalk& f);

  void AssignRadius(float radius) { radius_ = radius; }
  void AssignFirstPoint(const Vec3f& point) { first_point_ = point; }
  void AssignRadius1(float radius) { radius_1_ = radius; }
  void AssignSecondPoint(const Vec3f& point) { second_point_ = point; }
  void AssignRadius2(float radius) { radius_2_ = radius; }

 private:
  float radius_ = 0;
  FixedArray<4, std::uint16_t> unknown_shorts_;
  Vec3f first_point_;
  float radius_1_ = 0;
  Vec3f second_point_;
  float radius_2_ = 0;
};

class bhkNiTriStripsShape
    : public Block<bhkNiTriStripsShape, bhkSphereRepShape, "bhkNiTriStripsShape"> {
 public:
  void Fields(FieldWalk& f);

  // Call this before AssignStripsData. Growing adds empty links and shrinking drops the last ones.
  void AssignNumStripsData(std::uint32_t count) { strips_data_.resize(count); }
  void AssignStripsData(std::uint32_t index, const BlockRef<NiTriStripsData>& data) {
    // The index must be below the count set before: after a count of 2 only 0 and 1 are taken, and
    // 2 throws std::out_of_range.
    strips_data_.at(index) = data;
  }
  // Replaces the whole list, so its length needs no call beforehand as that of the strips does.
  void AssignUnknownInts2(std::vector<std::uint32_t> values) {
    unknown_ints_2_ = std::move(values);
  }

 private:
  // Several fields of this shape start with values other than zero, and those without a setter go
  // into a new file as they stand here.
  float unknown_float_1_ = 0.1F;
  std::uint32_t unknown_int_1_ = 0x004ABE60;
  FixedArray<4, std::uint32_t> unknown_ints_1_;
  std::uint32_t unknown_int_2_ = 1;
  // One on each axis, which leaves the size as it is.
  Vec3f scale_{1, 1, 1};
  std::uint32_t unknown_int_3_ = 0;
  std::vector<BlockRef<NiTriStripsData>> strips_data_;
  std::vector<std::uint32_t> unknown_ints_2_;
};

struct bhkConvexVerticesShape
    : Block<bhkConvexVerticesShape, bhkSphereRepShape, "bhkConvexVerticesShape"> {
  void Fields(FieldWalk& f);

  FixedArray<7, float> unknown_floats_1;
  std::vector<Tuple4f> unknown_vectors_1;
  std::vector<Tuple4f> unknown_vectors_2;
};

struct bhkMultiSphereShape : Block<bhkMultiSphereShape, bhkSphereRepShape, "bhkMultiSphereShape"> {
  void Fields(FieldWalk& f);

  float unknown_float_1 = 0;
  float unknown_float_2 = 0;
  float unknown_float_3 = 0;
  std::uint32_t unknown_int_2 = 0;
  // A fixed eight floats without a count, so their number can't vary from shape to shape.
  FixedArray<8, float> unknown_floats;
};

}  // namespace nif
