// Controllers of one property of their target. Most take their values from keyed data up to
// 10.1.0.0, and from an interpolator from 10.2.0.0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "nif/anim/interpolators.h"
#include "nif/scene/object_net.h"
#include "nif/scene/textures.h"

namespace nif {

class NiSingleInterpolatorController
    : public AbstractBlock<NiSingleInterpolatorController, NiTimeController,
                           "NiSingleInterpolatorController"> {
 public:
  void Fields(FieldWalk& f);

  BlockRef<NiInterpolator> FetchInterpolator() const { return interpolator_; }
  void AssignInterpolator(const BlockRef<NiInterpolator>& interpolator) {
    interpolator_ = interpolator;
  }

 private:
  BlockRef<NiInterpolator> interpolator_;
};

struct NiTransformController
    : Block<NiTransformController, NiSingleInterpolatorController, "NiTransformController"> {};

struct NiAlphaController
    : Block<NiAlphaController, NiSingleInterpolatorController, "NiAlphaController"> {
  void Fields(FieldWalk& f);

  BlockRef<NiFloatData> data;
};

struct NiVisController : Block<NiVisController, NiSingleInterpolatorController, "NiVisController"> {
  void Fields(FieldWalk& f);

  BlockRef<NiVisData> data;
};

struct NiMaterialColorController : Block<NiMaterialColorController, NiSingleInterpolatorController,
                                         "NiMaterialColorController"> {
  void Fields(FieldWalk& f);

  std::uint16_t unknown = 0;
  BlockRef<NiPosData> data;
};

struct NiTextureTransformController
    : Block<NiTextureTransformController, NiSingleInterpolatorController,
            "NiTextureTransformController"> {
  void Fields(FieldWalk& f);

  std::uint8_t unknown_2 = 0;
  std::uint32_t texture_slot = 0;
  std::uint32_t operation = 0;
  BlockRef<NiFloatData> data;
};

struct NiFlipController
    : Block<NiFlipController, NiSingleInterpolatorController, "NiFlipController"> {
  void Fields(FieldWalk& f);

  std::uint32_t texture_slot = 0;
  std::uint32_t unknown_int_2 = 0;
  float delta = 0;
  std::vector<BlockRef<NiSourceTexture>> sources;
};

class NiLightColorController
    : public Block<NiLightColorController, NiTimeController, "NiLightColorController"> {
 public:
  void Fields(FieldWalk& f);

  BlockRef<NiPosData> FetchData() const { return data_; }
  void AssignData(const BlockRef<NiPosData>& data) { data_ = data; }
  BlockRef<NiPoint3Interpolator> FetchInterpolator() const { return interpolator_; }
  void AssignInterpolator(const BlockRef<NiPoint3Interpolator>& interpolator) {
    interpolator_ = interpolator;
  }

 private:
  std::uint16_t unknown_short_ = 0;
  BlockRef<NiPosData> data_;
  BlockRef<NiPoint3Interpolator> interpolator_;
};

struct NiLightDimmerController
    : Block<NiLightDimmerController, NiTimeController, "NiLightDimmerController"> {
  void Fields(FieldWalk& f);

  BlockRef<NiInterpolator> unknown_link;
};

struct NiFloatExtraDataController
    : Block<NiFloatExtraDataController, NiTimeController, "NiFloatExtraDataController"> {
  void Fields(FieldWalk& f);

  BlockRef<NiObject> unknown_link;
  std::string unknown_string;
};

class NiUVController : public Block<NiUVController, NiTimeController, "NiUVController"> {
 public:
  void Fields(FieldWalk& f);

  BlockRef<NiUVData> FetchData() const { return data_; }
  void AssignData(const BlockRef<NiUVData>& data) { data_ = data; }

 private:
  std::uint16_t unknown_short_ = 0;
  BlockRef<NiUVData> data_;
};

}  // namespace nif
