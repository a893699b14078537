#include "nif/scene/bind_pose.h"

#include <stdexcept>
#include <utility>

#include "nif/core/graph.h"

namespace nif {
namespace {

Mat44f BindTransform(const SkinBone& record) { return {record.translation, record.rotation, 1}; }

void Place(NiAVObject& object, const Mat44f& transform) {
  object.AssignRotation(transform.RotationPart());
  object.AssignTranslation(transform.TranslationPart());
  object.AssignScale(1);
}

}  // namespace

void BindPose::Restore(const std::vector<NiNode*>& roots) {
  // Nothing is computed from the place of a geometry, so only the last root above it counts.
  std::vector<std::vector<NiTriBasedGeom*>> geometry(roots.size());
  BlockIndexMap seen;
  for (std::size_t i = roots.size(); i-- > 0;) geometry[i] = NewGeometryBelow(*roots[i], seen);

  BindPose pose;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    for (const NiSkinInstance* skin : roots[i]->skins_) pose.PlaceBones(skin);
    for (NiTriBasedGeom* shape : geometry[i]) pose.PlaceGeometry(*shape);
  }
}

std::vector<NiTriBasedGeom*> BindPose::NewGeometryBelow(NiNode& root, BlockIndexMap& seen) {
  std::vector<NiTriBasedGeom*> found;
  VisitEachOnce(root, seen, [&](NiObject& block, std::vector<NiObject*>& onward) {
    if (auto* geometry = PointerCast<NiTriBasedGeom>(&block)) found.push_back(geometry);
    if (const auto* node = PointerCast<NiNode>(&block)) AppendChildren(*node, onward);
  });
  return found;
}

// Null for no skin and for one without data.
const std::vector<SkinBone>* BindPose::RecordsOf(const NiSkinInstance* skin) {
  if (skin == nullptr || !skin->data_) return nullptr;
  if (skin->data_->bones_.size() != skin->bones_.size()) {
    throw std::runtime_error("Bone counts in NiSkinInstance and attached NiSkinData must match");
  }
  return &skin->data_->bones_;
}

void BindPose::PlaceBones(const NiSkinInstance* skin) {
  const std::vector<SkinBone>* records = RecordsOf(skin);
  if (records == nullptr) return;

  // Of a bone that is listed twice, the later record holds.
  std::unordered_map<const NiNode*, const SkinBone*> record_of;
  for (std::size_t i = 0; i < records->size(); ++i) {
    if (const NiNode* bone = skin->bones_[i]) record_of[bone] = &(*records)[i];
  }
  for (NiNode* bone : skin->bones_) {
    const auto parent = bone != nullptr ? record_of.find(bone->Parent()) : record_of.end();
    if (parent == record_of.end()) continue;
    Place(*bone, BindTransform(*record_of[bone]).Inverted() * BindTransform(*parent->second));
    // A known transform implies those of all nodes above it, so an unknown bone outdates none.
    if (world_transforms_.contains(bone)) ForgetWorldTransforms();
  }
}

// Real skeletons hardly ever get here, but a file can be made to for each of its skins, and would
// then take time with the square of its size.
void BindPose::ForgetWorldTransforms() {
  constexpr std::size_t kMostForgotten = 1 << 21;
  forgotten_ += std::exchange(world_transforms_, {}).size();
  if (forgotten_ > kMostForgotten) {
    throw std::runtime_error("Too many skins move the same bones for a bind pose to be restored.");
  }
}

void BindPose::PlaceGeometry(NiTriBasedGeom& geometry) {
  const BlockRef<NiSkinInstance> skin = geometry.FetchSkinInstance();
  const std::vector<SkinBone>* records = RecordsOf(skin);
  if (records == nullptr || records->empty()) return;
  const NiNode* bone = skin->bones_.front();
  const NiNode* parent = geometry.Parent();
  if (bone == nullptr || parent == nullptr) return;

  const Mat44f world = BindTransform(records->front()) * WorldTransform(bone);
  Place(geometry, world * WorldTransform(parent).Inverted());
}

// NiAVObject::FetchWorldTransform, without climbing again for each of many meshes on one skeleton.
Mat44f BindPose::WorldTransform(const NiNode* node) {
  auto line = FollowChain(node, [&](const NiNode& below) {
    return world_transforms_.contains(&below) ? nullptr : below.Parent();
  });
  Mat44f world =
      world_transforms_.emplace(line.back(), line.back()->FetchLocalTransform()).first->second;
  for (line.pop_back(); !line.empty(); line.pop_back()) {
    world = world_transforms_[line.back()] = line.back()->FetchLocalTransform() * world;
  }
  return world;
}

}  // namespace nif
