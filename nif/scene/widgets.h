// Nodes that stand for interface widgets.
#pragma once

#include <cstdint>
#include <vector>

#include "nif/scene/node.h"

namespace nif {

struct FxWidget : Block<FxWidget, NiNode, "FxWidget"> {
  void Fields(FieldWalk& f);

  std::uint8_t unknown_1 = 0;
  // The length is fixed, so no count is stored with it.
  FixedArray<292, std::uint8_t> unknown_292_bytes;
};

// Adds no fields of its own and differs from FxWidget only in its type and the name given to
// Block.
struct FxButton : Block<FxButton, FxWidget, "FxButton"> {};

struct FxRadioButton : Block<FxRadioButton, FxWidget, "FxRadioButton"> {
  void Fields(FieldWalk& f);

  std::uint32_t unknown_int_1 = 0;
  std::uint32_t unknown_int_2 = 0;
  std::uint32_t unknown_int_3 = 0;
  std::vector<BlockRef<NiObject>> unknown_links;
};

}  // namespace nif
