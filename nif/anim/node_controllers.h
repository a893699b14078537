// Controllers that move nodes, and those that choose bones by level of detail.
#pragma once

#include <cstdint>
#include <vector>

#include "nif/anim/keyed_data.h"
#include "nif/scene/geometry.h"
#include "nif/scene/node.h"

namespace nif {

// Declares controllers that link a target to keys or to other nodes, and controllers that hold
// groups of nodes and shapes. The first kind stores no keys; it refers to keyed data blocks or to
// a node. The second kind is built from small records, which are plain structs that the block
// contains by value, with their own Fields, while the nodes and shapes in them are links.
class NiKeyframeController
    : public Block<NiKeyframeController, NiTimeController, "NiKeyframeController"> {
 public:
  void Fields(FieldWalk& f);

  BlockRef<NiKeyframeData> FetchData() const { return data_; }
  void AssignData(const BlockRef<NiKeyframeData>& data) { data_ = data; }

 private:
  BlockRef<NiKeyframeData> data_;
};

// Has two data links: the inherited one, reached through FetchData and AssignData, and the public
// data_2.
struct BSKeyframeController
    : Block<BSKeyframeController, NiKeyframeController, "BSKeyframeController"> {
  void Fields(FieldWalk& f);

  BlockRef<NiKeyframeData> data_2;
};

class NiPathController : public Block<NiPathController, NiTimeController, "NiPathController"> {
 public:
  void Fields(FieldWalk& f);

  BlockRef<NiPosData> FetchPosData() const { return pos_data_; }
  void AssignPosData(const BlockRef<NiPosData>& pos_data) { pos_data_ = pos_data; }
  BlockRef<NiFloatData> FetchFloatData() const { return float_data_; }
  void AssignFloatData(const BlockRef<NiFloatData>& float_data) { float_data_ = float_data; }

 private:
  std::uint16_t unknown_short_2_ = 0;
  std::uint32_t unknown_int_1_ = 0;
  std::uint32_t unknown_int_2_ = 0;
  std::uint32_t unknown_int_3_ = 0;
  std::uint16_t unknown_short_ = 0;
  BlockRef<NiPosData> pos_data_;
  BlockRef<NiFloatData> float_data_;
};

struct NiLookAtController : Block<NiLookAtController, NiTimeController, "NiLookAtController"> {
  void Fields(FieldWalk& f);

  std::uint16_t unknown_1 = 0;
  BlockRef<NiNode> look_at_node;
};

struct NiMultiTargetTransformController : Block<NiMultiTargetTransformController, NiTimeController,
                                                "NiMultiTargetTransformController"> {
  void Fields(FieldWalk& f);

  // These are WeakLinks, unlike the BlockRef to a node in NiLookAtController, so the two kinds of
  // link can't be swapped freely.
  std::vector<WeakLink<NiNode>> extra_targets;
};

struct NodeGroup {
  void Fields(FieldWalk& f);

  std::vector<BlockRef<NiNode>> nodes;
};

// Ties one shape to one skin instance; either link is a plain BlockRef, and nothing here checks
// that the two belong together.
struct LinkPair {
  void Fields(FieldWalk& f);

  BlockRef<NiTriShape> shape;
  BlockRef<NiSkinInstance> skin_instance;
};

struct ShapeGroup {
  void Fields(FieldWalk& f);

  std::vector<LinkPair> link_pairs;
};

// Holds what both bone controllers share. It is abstract, so a block in a file is one of the two
// derived types.
struct ABoneLODController
    : AbstractBlock<ABoneLODController, NiTimeController, "ABoneLODController"> {
  void Fields(FieldWalk& f);

  std::uint32_t unknown_int_1 = 0;
  std::uint32_t unknown_int_2 = 0;
  std::vector<NodeGroup> node_groups;
};

struct NiBoneLODController : Block<NiBoneLODController, ABoneLODController, "NiBoneLODController"> {
  void Fields(FieldWalk& f);

  std::vector<ShapeGroup> shape_groups;
  // A flat list of shapes with its own count in the file, independent of shape_groups despite the
  // similar name.
  std::vector<BlockRef<NiTriShape>> shape_groups_2;
};

// Adds no data to its base, and so has no shape groups.
struct NiBSBoneLODController
    : Block<NiBSBoneLODController, ABoneLODController, "NiBSBoneLODController"> {};

}  // namespace nif
