/*
 * Maintains the extra data and controllers of a named block. Controllers and old-style extra data
 * are chains whose links lie in the members themselves, and one set of templates gathers, prepends
 * and unlinks both through the NextOf and Link overloads. Newer extra data is a plain list, and
 * the version decides which store an insertion uses and which way a conversion runs. A controller
 * also points back to its block, so its target changes along with the chain.
 */
#include "nif/scene/object_net.h"

#include <algorithm>

#include "nif/core/field_walk.h"
#include "nif/core/graph.h"

namespace nif {
namespace {

constexpr Versions kExtraDataListVersions = Since(k10_0_1_0);

BlockRef<NiExtraData> NextOf(const NiExtraData& data) { return data.FetchNextExtraData(); }
BlockRef<NiTimeController> NextOf(const NiTimeController& controller) {
  return controller.FetchNextController();
}

void Link(NiExtraData* data, const BlockRef<NiExtraData>& next) { data->AssignNextExtraData(next); }
void Link(NiTimeController* controller, const BlockRef<NiTimeController>& next) {
  controller->AssignNextController(next);
}

template <class T>
std::vector<BlockRef<T>> Members(const BlockRef<T>& head) {
  // The result is a snapshot, so a caller can relink members while looping over it.
  const auto members = FollowChain(head.Get(), [](const T& member) { return NextOf(member); });
  return {members.begin(), members.end()};
}

template <class T>
void PushFront(BlockRef<T>& head, const BlockRef<T>& member) {
  // The member must take over the old head before it becomes the head; the other way round it
  // would link to itself and the rest of the chain would be lost.
  Link(member.Get(), head);
  head = member;
}

// Leads every link to `member` past it; in a ring there may be two. False if there was none.
template <class T>
bool Unlink(BlockRef<T>& head, const BlockRef<T>& member) {
  const std::vector<BlockRef<T>> members = Members(head);
  if (std::find(members.begin(), members.end(), member) == members.end()) return false;

  BlockRef<T> next = NextOf(*member);
  // A member that links to itself has no successor, and leading others to its link would bring
  // them back to it.
  if (next == member) next = nullptr;
  // With A, B, C and B leaving, next is C and A is linked to C. The link of B itself is not
  // changed.
  if (head == member) head = next;
  for (T* other : members) {
    if (other != member && NextOf(*other) == member) Link(other, next);
  }
  return true;
}

}  // namespace

void NiObjectNET::Fields(FieldWalk& f) {
  f.Field("Name", name_);
  f.Field("Extra Data", extra_data_chain_, Until(k4_2_2_0));
  // A version between the two ranges walks neither store.
  if (f.Covers(kExtraDataListVersions)) {
    f.List("Num Extra Data List", "Extra Data List", extra_data_list_);
  }
  f.Field("Controller", controller_chain_);
}

std::string NiObjectNET::IdText() const { return NiObject::IdText() + " {" + name_ + "}"; }

void NiObjectNET::InsertExtraData(const BlockRef<NiExtraData>& data, NifVersion version) {
  if (kExtraDataListVersions.Contains(version)) {
    extra_data_list_.push_back(data);
  } else {
    PushFront(extra_data_chain_, data);
  }
}

void NiObjectNET::RemoveExtraData(const BlockRef<NiExtraData>& data) {
  // A block can be in both stores, so both are searched.
  std::erase(extra_data_list_, data);
  Unlink(extra_data_chain_, data);
}

void NiObjectNET::ConvertExtraData(NifVersion version) {
  const std::vector<BlockRef<NiExtraData>> chain = Members(extra_data_chain_);
  if (kExtraDataListVersions.Contains(version)) {
    extra_data_list_.insert(extra_data_list_.end(), chain.begin(), chain.end());
    // The order now lies in the list, so the old links are cut; the snapshot keeps the loop going
    // while they change.
    for (NiExtraData* data : chain) data->AssignNextExtraData(nullptr);
    extra_data_chain_ = nullptr;
    return;
  }
  // A block has one link, so chaining it a second time would cut off all that came before it.
  BlockIndexMap chained;
  for (const NiExtraData* data : chain) chained.Add(data);
  // Each entry goes to the head, which reverses the list: A, B before a chain of C becomes B, A,
  // C. Nulls and blocks already chained are dropped.
  for (const BlockRef<NiExtraData>& data : std::exchange(extra_data_list_, {})) {
    if (data && chained.Add(data)) PushFront(extra_data_chain_, data);
  }
}

void NiObjectNET::ClearExtraData() {
  extra_data_list_.clear();
  extra_data_chain_ = nullptr;
}

std::vector<BlockRef<NiExtraData>> NiObjectNET::FetchExtraData() const {
  std::vector<BlockRef<NiExtraData>> all = Members(extra_data_chain_);
  all.insert(all.begin(), extra_data_list_.begin(), extra_data_list_.end());
  return all;
}

void NiObjectNET::InsertController(const BlockRef<NiTimeController>& controller) {
  controller->AssignTarget(this);
  PushFront(controller_chain_, controller);
}

void NiObjectNET::RemoveController(const BlockRef<NiTimeController>& controller) {
  // A controller that is not in this chain keeps its target, which may be another block.
  if (Unlink(controller_chain_, controller)) controller->AssignTarget(nullptr);
}

void NiObjectNET::ClearControllers() {
  for (NiTimeController* controller : FetchControllers()) controller->AssignTarget(nullptr);
  controller_chain_ = nullptr;
}

std::vector<BlockRef<NiTimeController>> NiObjectNET::FetchControllers() const {
  return Members(controller_chain_);
}

void NiTimeController::Fields(FieldWalk& f) {
  f.Field("Next Controller", next_);
  f.Field("Flags", flags_);
  f.Field("Frequency", frequency_);
  f.Field("Phase", phase_);
  f.Field("Start Time", start_time_);
  f.Field("Stop Time", stop_time_);
  f.Field("Target", target_);
}

}  // namespace nif
