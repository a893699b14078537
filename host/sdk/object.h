// What a node shows: an object of some class, which may have parameters and may give a mesh.
#pragma once

#include "host/sdk/mesh.h"
#include "host/sdk/types.h"

namespace host {

inline constexpr SClass_ID kGeometrySuperClass = 0x10;

inline constexpr Class_ID kTriObjectClass{9, 0};
inline constexpr Class_ID kBoxClass{0x10, 0};
inline constexpr Class_ID kSphereClass{0x11, 0};
inline constexpr Class_ID kCapsuleClass{0x6D3D77AC, 0x79C939A9};

// Parameter ids. A box and a capsule stand on their origin; a sphere is centred on it.
inline constexpr int kBoxLength = 0;
inline constexpr int kBoxWidth = 1;
inline constexpr int kBoxHeight = 2;
inline constexpr int kSphereRadius = 0;
inline constexpr int kCapsuleRadius = 0;
inline constexpr int kCapsuleHeight = 1;  // From tip to tip.

class IParamArray {
 public:
  virtual ~IParamArray() = default;

  // Returns false, and leaves `value` alone, when there is no such parameter.
  virtual bool GetValue(int index, TimeValue time, float& value, Interval& valid) = 0;
};

class Object {
 public:
  virtual ~Object() = default;

  virtual Class_ID ClassID() = 0;
  virtual SClass_ID SuperClassID() = 0;

  // Gives null, this object, or a new one that the caller frees with DeleteMe.
  virtual Object* ConvertToType(TimeValue time, Class_ID type) = 0;
  virtual void DeleteMe() = 0;

  // Null for an object without parameters.
  virtual IParamArray* GetParamBlock() = 0;
  virtual int GetParamBlockIndex(int id) = 0;
};

// What converting to kTriObjectClass gives.
class TriObject : public Object {
 public:
  virtual Mesh& GetMesh() = 0;
};

struct ObjectState {
  Object* obj = nullptr;
};

}  // namespace host
