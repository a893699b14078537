// The two ways in which collision hangs on a scene object: NiCollisionData from 10.0.1.0 to
// 10.2.0.0, and an NiCollisionObject from 20.0.0.4.
#pragma once

#include <cstdint>

#include "nif/core/links.h"
#include "nif/core/math.h"

namespace nif {

class NiAVObject;
class NiNode;

struct NiCollisionData : Block<NiCollisionData, NiObject, "NiCollisionData"> {
  void Fields(FieldWalk& f);

  WeakLink<NiNode> target_node;
  std::uint32_t unknown_2 = 0;
  std::uint8_t unknown_3 = 0;
  std::uint32_t collision_type = 0;
  std::uint32_t unknown_5 = 0;      // Type 0.
  Vec3f unknown_7;                  // Type 0.
  FixedArray<8, float> unknown_6;   // Type 2.
  FixedArray<15, float> unknown_8;  // Type 1.
};

class NiCollisionObject : public AbstractBlock<NiCollisionObject, NiObject, "NiCollisionObject"> {
 public:
  void Fields(FieldWalk& f);

  void AssignParent(NiAVObject* parent);
  void AssignBody(const BlockRef<NiObject>& body) { body_ = body; }

 private:
  WeakLink<NiAVObject> parent_;
  std::uint16_t unknown_short_ = 0;
  BlockRef<NiObject> body_;
};

}  // namespace nif
