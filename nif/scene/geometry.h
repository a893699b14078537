// The scene objects that draw a mesh.
#pragma once

#include <string>

#include "nif/scene/av_object.h"
#include "nif/scene/geometry_data.h"
#include "nif/scene/skin.h"

namespace nif {

// Joins a place in the scene with a mesh and an optional skin. The vertices and triangles live in
// the data block, so several objects can refer to one mesh.
class NiTriBasedGeom : public AbstractBlock<NiTriBasedGeom, NiAVObject, "NiTriBasedGeom"> {
 public:
  void Fields(FieldWalk& f);

  BlockRef<NiTriBasedGeomData> FetchData() const { return data_; }
  void AssignData(const BlockRef<NiTriBasedGeomData>& data) { data_ = data; }
  BlockRef<NiSkinInstance> FetchSkinInstance() const { return skin_; }
  void AssignSkinInstance(const BlockRef<NiSkinInstance>& skin) { skin_ = skin; }
  std::string FetchShaderName() const { return shader_name_; }
  void AssignShaderName(std::string name);

  // Stored only behind a shader name.
  BlockRef<NiObject> FetchUnknownLink() const { return unknown_link_; }
  void AssignUnknownLink(const BlockRef<NiObject>& link) { unknown_link_ = link; }

 private:
  BlockRef<NiTriBasedGeomData> data_;
  BlockRef<NiSkinInstance> skin_;
  // Set by AssignShaderName to whether the name has any text, or as the file said.
  bool has_shader_ = false;
  std::string shader_name_;
  BlockRef<NiObject> unknown_link_;
};

// This and NiTriStrips add nothing of their own; list or strips is settled by the class of the
// data block.
struct NiTriShape : Block<NiTriShape, NiTriBasedGeom, "NiTriShape"> {};
struct NiTriStrips : Block<NiTriStrips, NiTriBasedGeom, "NiTriStrips"> {};

}  // namespace nif
