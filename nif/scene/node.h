// NiNode, which groups scene objects, and the nodes that differ from it by little but their names.
#pragma once

#include <cstdint>
#include <vector>

#include "nif/scene/av_object.h"
#include "nif/scene/effects.h"

namespace nif {

class NiSkinInstance;

// The children, effects and skins given to a node must not be null.
class NiNode : public Block<NiNode, NiAVObject, "NiNode"> {
 public:
  ~NiNode() override;
  void Fields(FieldWalk& f);

  // Refuses a child that has a parent.
  void AppendChild(const BlockRef<NiAVObject>& child);

  // Refuses a node that is a skin influence, which a new one is.
  void RemoveChild(const BlockRef<NiAVObject>& child);
  void ClearChildren();
  std::vector<BlockRef<NiAVObject>> FetchChildren() const { return children_; }

  void AppendEffect(const BlockRef<NiDynamicEffect>& effect);
  void RemoveEffect(const BlockRef<NiDynamicEffect>& effect);
  void ClearEffects();
  std::vector<BlockRef<NiDynamicEffect>> FetchEffects() const { return effects_; }

  bool IsSkinInfluence() const;
  void SetSkinInfluence(bool influence);

  // The skins that have this node as their skeleton root. One that is destroyed drops out.
  void RegisterSkin(NiSkinInstance* skin);
  void UnregisterSkin(NiSkinInstance* skin);
  bool HasAttachedSkins() const;

  // Places the bones of those skins, and all skinned geometry below, as the skin data has them.
  void RestoreBindPose();

 private:
  friend class BindPose;

  void AdoptChildren();

  std::vector<BlockRef<NiAVObject>> children_;
  std::vector<BlockRef<NiDynamicEffect>> effects_;

  std::vector<WeakLink<NiSkinInstance>> skins_;
};

// The step of a walk that goes down the scene tree, and not along every link.
void AppendChildren(const NiNode& node, std::vector<NiObject*>& onward);

struct AvoidNode : Block<AvoidNode, NiNode, "AvoidNode"> {};
struct NiBSAnimationNode : Block<NiBSAnimationNode, NiNode, "NiBSAnimationNode"> {};
struct NiBSParticleNode : Block<NiBSParticleNode, NiNode, "NiBSParticleNode"> {};
struct RootCollisionNode : Block<RootCollisionNode, NiNode, "RootCollisionNode"> {};

struct NiBillboardNode : Block<NiBillboardNode, NiNode, "NiBillboardNode"> {
  void Fields(FieldWalk& f);

  std::uint16_t billboard_mode = 0;
};

}  // namespace nif
