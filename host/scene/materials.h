// Materials and texture maps held in memory.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/sdk/material.h"

namespace host {

// A bitmap, or under any other class id a procedural map.
class Texture final : public Texmap {
 public:
  Class_ID class_id = kBitmapTextureClass;
  std::string path;
  Matrix3 uv_transform;

  Class_ID ClassID() override { return class_id; }
  void GetUVTransform(Matrix3& transform) override { transform = uv_transform; }
  const char* GetMapName() override { return path.c_str(); }
};

// A plain material, or with sub-materials a multi-material. Slots may be null.
class Material final : public Mtl {
 public:
  std::string name;
  Color ambient, diffuse, specular, self_illumination;
  float shininess = 0;
  std::vector<std::shared_ptr<Mtl>> sub_materials;
  std::vector<std::shared_ptr<Texmap>> textures;

  const char* GetName() override { return name.c_str(); }
  Color GetAmbient() override { return ambient; }
  Color GetDiffuse() override { return diffuse; }
  Color GetSpecular() override { return specular; }
  Color GetSelfIllumColor() override { return self_illumination; }
  float GetShininess() override { return shininess; }
  int NumSubMtls() override { return static_cast<int>(sub_materials.size()); }
  Mtl* GetSubMtl(int index) override { return sub_materials[index].get(); }
  int NumSubTexmaps() override { return static_cast<int>(textures.size()); }
  Texmap* GetSubTexmap(int index) override { return textures[index].get(); }
};

}  // namespace host
