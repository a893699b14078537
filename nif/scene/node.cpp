/*
 * Keeps the links of the scene tree in step in both directions: adding an object sets its parent,
 * removing it resets the parent, and a node read from a file adopts its children once links are
 * resolved. It also tracks, by weak links, the skins rooted at this node and marks their bones
 * with a flag. While that flag marks a child as an influence, RemoveChild refuses to take it out.
 */
#include "nif/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "nif/core/field_walk.h"
#include "nif/scene/bind_pose.h"
#include "nif/scene/skin.h"

namespace nif {
namespace {

// The sense is inverted: a set bit means no influence, so a node with flags of 0 counts as one.
constexpr std::uint16_t kNoSkinInfluence = 8;

template <class T>
void Remove(std::vector<BlockRef<T>>& objects, const BlockRef<T>& object) {
  // All copies of the object go at once. One that is not in the list keeps its parent, which may
  // be another node.
  if (std::erase(objects, object) != 0) object->AssignParent(nullptr);
}

template <class T>
void Clear(std::vector<BlockRef<T>>& objects) {
  for (T* object : objects) {
    if (object != nullptr) object->AssignParent(nullptr);
  }
  objects.clear();
}

void MarkBones(const NiSkinInstance& skin, bool influence) {
  for (NiNode* bone : skin.FetchBones()) {
    if (bone != nullptr) bone->SetSkinInfluence(influence);
  }
}

bool IsGone(const WeakLink<NiSkinInstance>& skin) { return skin.Get() == nullptr; }

}  // namespace

// Children and effects see their parent through a weak link, so they need not be told.
NiNode::~NiNode() {
  for (NiSkinInstance* skin : skins_) {
    if (skin != nullptr) skin->ClearBinding();
  }
}

void NiNode::Fields(FieldWalk& f) {
  f.List("Num Children", "Children", children_);
  f.List("Num Effects", "Effects", effects_);
  if (f.Resolving()) AdoptChildren();
}

void NiNode::AdoptChildren() {
  // Nulls have to go first, since the loop below uses each child unchecked.
  std::erase(children_, nullptr);
  for (NiAVObject* child : children_) child->AssignParent(this);
}

void NiNode::AppendChild(const BlockRef<NiAVObject>& child) {
  if (child->Parent() != nullptr) {
    throw std::runtime_error(
        "You have attempted to add a child to a NiNode which already is the child of another "
        "NiNode.");
  }
  children_.push_back(child);
  child->AssignParent(this);
}

void NiNode::RemoveChild(const BlockRef<NiAVObject>& child) {
  const auto* node = PointerCast<NiNode>(child);
  // Only an influence that is a child of this node is refused; for any other node Remove finds
  // nothing and changes nothing.
  if (node != nullptr && node->IsSkinInfluence() &&
      std::find(children_.begin(), children_.end(), child) != children_.end()) {
    throw std::runtime_error(
        "You cannot remove a node child that is a skin influence.  Detatch the skin first.");
  }
  Remove(children_, child);
}

void NiNode::ClearChildren() { Clear(children_); }

void NiNode::AppendEffect(const BlockRef<NiDynamicEffect>& effect) {
  effects_.push_back(effect);
  effect->AssignParent(this);
}

void NiNode::RemoveEffect(const BlockRef<NiDynamicEffect>& effect) { Remove(effects_, effect); }

void NiNode::ClearEffects() { Clear(effects_); }

bool NiNode::IsSkinInfluence() const { return (FetchFlags() & kNoSkinInfluence) == 0; }

void NiNode::SetSkinInfluence(bool influence) {
  // The exclusive or flips the bit, so it may run only when the state differs: flags of 12 become
  // 4 when the node turns into an influence.
  if (influence != IsSkinInfluence()) AssignFlags(FetchFlags() ^ kNoSkinInfluence);
}

void NiNode::RegisterSkin(NiSkinInstance* skin) {
  // Only when the list would have to grow, which keeps registering constant in time on average.
  if (skins_.size() == skins_.capacity()) std::erase_if(skins_, IsGone);
  skins_.emplace_back(skin);
}

void NiNode::UnregisterSkin(NiSkinInstance* skin) {
  MarkBones(*skin, false);
  std::erase(skins_, skin);
  std::erase_if(skins_, IsGone);
  // Skins may share bones, so unmarking those of the leaving skin can unmark bones still in use.
  // Marking the remaining skins afterwards restores them, and the purge before it leaves no null
  // to dereference.
  for (const NiSkinInstance* other : skins_) MarkBones(*other, true);
}

bool NiNode::HasAttachedSkins() const { return !std::all_of(skins_.begin(), skins_.end(), IsGone); }

void NiNode::RestoreBindPose() { BindPose::Restore({this}); }

void AppendChildren(const NiNode& node, std::vector<NiObject*>& onward) {
  for (NiAVObject* child : node.FetchChildren()) {
    if (child != nullptr) onward.push_back(child);
  }
}

void NiBillboardNode::Fields(FieldWalk& f) {
  f.Field("Billboard Mode", billboard_mode, Since(k10_1_0_0));
}

}  // namespace nif
