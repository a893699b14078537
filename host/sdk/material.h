// The host's materials and the texture maps in their slots.
#pragma once

#include "host/sdk/math.h"
#include "host/sdk/types.h"

namespace host {

inline constexpr Class_ID kBitmapTextureClass{0x240, 0};

class Texmap {
 public:
  virtual ~Texmap() = default;

  virtual Class_ID ClassID() = 0;
  virtual void GetUVTransform(Matrix3& transform) = 0;

  // The path of a bitmap's file.
  virtual const char* GetMapName() = 0;
};

class Mtl {
 public:
  virtual ~Mtl() = default;

  virtual const char* GetName() = 0;
  virtual Color GetAmbient() = 0;
  virtual Color GetDiffuse() = 0;
  virtual Color GetSpecular() = 0;
  virtual Color GetSelfIllumColor() = 0;
  virtual float GetShininess() = 0;

  // An empty slot of either kind gives null.
  virtual int NumSubMtls() = 0;
  virtual Mtl* GetSubMtl(int index) = 0;
  virtual int NumSubTexmaps() = 0;
  virtual Texmap* GetSubTexmap(int index) = 0;
};

}  // namespace host
