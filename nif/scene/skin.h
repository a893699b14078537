// What binds a mesh to the nodes of a skeleton.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "nif/scene/node.h"
#include "nif/scene/skin_partition.h"

namespace nif {

struct VertexWeight {
  void Fields(FieldWalk& f);

  std::uint16_t index = 0;
  float weight = 0;
};

struct SkinBone {
  void Fields(FieldWalk& f);

  Mat33f rotation;
  Vec3f translation;
  float scale = 0;
  FixedArray<4, float> unknown_4_floats;
  std::vector<VertexWeight> vertex_weights;
};

class NiSkinData : public Block<NiSkinData, NiObject, "NiSkinData"> {
 public:
  void Fields(FieldWalk& f);

  // In the order of the skin instance's bones.
  std::vector<SkinBone> FetchBones() const { return bones_; }
  void AssignBones(std::vector<SkinBone> bones) { bones_ = std::move(bones); }

  Mat44f FetchOverallTransform() const { return {translation_, rotation_, scale_}; }

  // Unequal scales become their mean.
  void AssignOverallTransform(const Mat44f& transform);

 private:
  friend class BindPose;

  Mat33f rotation_;
  Vec3f translation_;
  float scale_ = 0;
  BlockRef<NiSkinPartition> partition_;
  std::uint8_t unknown_byte_ = 0;
  std::vector<SkinBone> bones_;
};

class NiSkinInstance : public Block<NiSkinInstance, NiObject, "NiSkinInstance"> {
 public:
  void Fields(FieldWalk& f);

  // Marks the bones, which must lie at or below the root, and registers the skin with the root.
  void Bind(const BlockRef<NiNode>& skeleton_root, const std::vector<BlockRef<NiNode>>& bones);

  // Undoes that, and lets go of the data and the partition.
  void Unbind();

  // The same for a root that is being destroyed: neither it nor the bones are told.
  void ClearBinding();

  std::vector<BlockRef<NiNode>> FetchBones() const;
  BlockRef<NiSkinData> FetchData() const { return data_; }
  void AssignData(const BlockRef<NiSkinData>& data) { data_ = data; }
  BlockRef<NiSkinPartition> FetchSkinPartition() const { return partition_; }
  void AssignSkinPartition(const BlockRef<NiSkinPartition>& partition) { partition_ = partition; }

 private:
  friend class BindPose;

  void RegisterWithRoot();

  BlockRef<NiSkinData> data_;
  BlockRef<NiSkinPartition> partition_;
  WeakLink<NiNode> skeleton_root_;
  std::vector<WeakLink<NiNode>> bones_;
};

}  // namespace nif
