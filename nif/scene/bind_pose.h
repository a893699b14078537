// Puts bones and skinned geometry where their skin data says that they were bound.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "nif/scene/geometry.h"
#include "nif/scene/node.h"

namespace nif {

class BindPose {
 public:
  // The result of NiNode::RestoreBindPose on each root in turn. Roots may lie below one another to
  // any depth, so they are taken together: no subtree is then walked twice.
  static void Restore(const std::vector<NiNode*>& roots);

 private:
  static std::vector<NiTriBasedGeom*> NewGeometryBelow(NiNode& root, BlockIndexMap& seen);
  static const std::vector<SkinBone>* RecordsOf(const NiSkinInstance* skin);

  void PlaceBones(const NiSkinInstance* skin);
  void PlaceGeometry(NiTriBasedGeom& geometry);
  Mat44f WorldTransform(const NiNode* node);
  void ForgetWorldTransforms();

  std::unordered_map<const NiNode*, Mat44f> world_transforms_;
  std::size_t forgotten_ = 0;
};

}  // namespace nif
