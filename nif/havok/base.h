// The roots of the Havok classes.
#pragma once

#include <cstdint>

#include "nif/core/links.h"

namespace nif {

struct bhkRefObject : AbstractBlock<bhkRefObject, NiObject, "bhkRefObject"> {};
struct bhkSerializable : AbstractBlock<bhkSerializable, bhkRefObject, "bhkSerializable"> {};
struct bhkShape : AbstractBlock<bhkShape, bhkSerializable, "bhkShape"> {};

// A shape, so that links to shapes also take bodies, phantoms and transform shapes.
struct bhkWorldObject : AbstractBlock<bhkWorldObject, bhkShape, "bhkWorldObject"> {};

class bhkEntity : public AbstractBlock<bhkEntity, bhkWorldObject, "bhkEntity"> {
 public:
  void Fields(FieldWalk& f);

  void AssignShape(const BlockRef<bhkShape>& shape) { shape_ = shape; }
  void AssignLayer(std::uint32_t layer) { layer_ = layer; }

 private:
  BlockRef<bhkShape> shape_;
  std::uint32_t layer_ = 0;
};

}  // namespace nif
