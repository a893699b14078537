/*
 * Walks the stored fields of skins and ties a skin to the skeleton it follows. Bind tests the
 * bones against the root, then records and marks them and registers the skin with the root. Unbind
 * takes the skin off the root's register and drops its links. Fields makes the same registration
 * itself while the walk is resolving, since no call to Bind comes with it.
 */
#include "nif/scene/skin.h"

#include <stdexcept>

#include "nif/core/field_walk.h"

namespace nif {
namespace {

// Each climb stops at the first node that an earlier one has shown to lead to the root.
bool AllLieBelow(const NiNode* root, const std::vector<BlockRef<NiNode>>& nodes) {
  BlockIndexMap passed;
  passed.Add(root);
  for (const NiNode* node : nodes) {
    const std::size_t proven = passed.Keys().size();
    while (node != nullptr && passed.Add(node)) node = node->Parent();
    // Keys added by this climb are numbered from `proven` up, so stopping at one of them means a
    // loop of parents that misses the root. With root R, child A and grandchild B, the bones {B,
    // A} first add B as 1 and A as 2; the second climb has `proven` 3, stops at A at once and
    // passes.
    if (node == nullptr || passed.IndexOf(node) >= proven) return false;
  }
  return true;
}

}  // namespace

void VertexWeight::Fields(FieldWalk& f) {
  f.Field("Index", index);
  f.Field("Weight", weight);
}

void SkinBone::Fields(FieldWalk& f) {
  f.Field("Rotation", rotation);
  f.Field("Translation", translation);
  f.Field("Scale", scale);
  f.Field("Unknown 4 Floats", unknown_4_floats);
  f.Records<std::uint16_t>("Num Vertices", vertex_weights);
}

void NiSkinData::Fields(FieldWalk& f) {
  f.Field("Rotation", rotation_);
  f.Field("Translation", translation_);
  f.Field("Scale", scale_);
  // The count is walked apart from its records, because the partition and the unknown byte lie
  // between them.
  const ListCount bone_count = f.Count<std::uint32_t>("Num Bones", bones_.size());
  f.Field("Skin Partition", partition_, Until(k10_1_0_0));
  f.Field("Unknown Byte", unknown_byte_, Since(k4_2_1_0));
  f.Records(bones_, bone_count);
}

void NiSkinData::AssignOverallTransform(const Mat44f& transform) {
  translation_ = transform.TranslationPart();
  rotation_ = transform.RotationPart();
  const Vec3f scales = transform.RowScales();
  scale_ = (scales.x + scales.y + scales.z) / 3;
}

void NiSkinInstance::Fields(FieldWalk& f) {
  f.Field("Data", data_);
  f.Field("Skin Partition", partition_, Since(k10_2_0_0));
  f.Field("Skeleton Root", skeleton_root_);
  f.List("Num Bones", "Bones", bones_);
  if (f.Resolving()) RegisterWithRoot();
}

void NiSkinInstance::Bind(const BlockRef<NiNode>& skeleton_root,
                          const std::vector<BlockRef<NiNode>>& bones) {
  if (!bones_.empty()) {
    throw std::runtime_error(
        "You have attempted to re-bind a skin that is already bound.  Unbind it first.");
  }
  // Both checks come before the first change, so a call that fails here leaves the skin as it was.
  if (!AllLieBelow(skeleton_root, bones)) {
    throw std::runtime_error("All bones must be lower than the skeleton root in the scene graph.");
  }
  bones_.assign(bones.begin(), bones.end());
  for (NiNode* bone : bones) bone->SetSkinInfluence(true);
  skeleton_root_ = skeleton_root;
  RegisterWithRoot();
}

void NiSkinInstance::RegisterWithRoot() {
  if (NiNode* root = skeleton_root_) root->RegisterSkin(this);
}

void NiSkinInstance::Unbind() {
  // This has to come first, because ClearBinding drops the link to the root.
  if (NiNode* root = skeleton_root_) root->UnregisterSkin(this);
  ClearBinding();
}

void NiSkinInstance::ClearBinding() {
  skeleton_root_ = nullptr;
  bones_ = std::vector<WeakLink<NiNode>>();
  data_ = nullptr;
  partition_ = nullptr;
}

std::vector<BlockRef<NiNode>> NiSkinInstance::FetchBones() const {
  std::vector<BlockRef<NiNode>> bones;
  bones.reserve(bones_.size());
  for (NiNode* bone : bones_) bones.emplace_back(bone);
  return bones;
}

}  // namespace nif
