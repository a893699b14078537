// The controllers of the newer particle system. Most name the modifier that they drive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "nif/anim/controllers.h"

namespace nif {

// Declares the controller blocks, which differ mainly in their type names. Those derived from
// APSysCtlr inherit the interpolator side from its base and add a modifier name. That name is a
// plain string, not a block link, so finding the modifier means comparing it with the name that an
// NiPSysModifier stores.
struct APSysCtlr : AbstractBlock<APSysCtlr, NiSingleInterpolatorController, "APSysCtlr"> {
  void Fields(FieldWalk& f);

  std::string modifier_name;
};

struct NiPSysEmitterCtlrData : Block<NiPSysEmitterCtlrData, NiObject, "NiPSysEmitterCtlrData"> {
  void Fields(FieldWalk& f);

  // Starts with the linear key type, so a track without keys still has a definite type.
  KeyTrack<float> track{LINEAR_KEY};
  std::vector<AnimKey<std::uint8_t>> visibility_keys;
};

// Beyond the inherited interpolator side it has its own key data and a second interpolator link.
struct NiPSysEmitterCtlr : Block<NiPSysEmitterCtlr, APSysCtlr, "NiPSysEmitterCtlr"> {
  void Fields(FieldWalk& f);

  BlockRef<NiPSysEmitterCtlrData> data;
  BlockRef<NiInterpolator> visibility_interpolator;
};

struct NiPSysEmitterDeclinationCtlr
    : Block<NiPSysEmitterDeclinationCtlr, APSysCtlr, "NiPSysEmitterDeclinationCtlr"> {};
struct NiPSysEmitterDeclinationVarCtlr
    : Block<NiPSysEmitterDeclinationVarCtlr, APSysCtlr, "NiPSysEmitterDeclinationVarCtlr"> {};
struct NiPSysEmitterInitialRadiusCtlr
    : Block<NiPSysEmitterInitialRadiusCtlr, APSysCtlr, "NiPSysEmitterInitialRadiusCtlr"> {};
struct NiPSysEmitterLifeSpanCtlr
    : Block<NiPSysEmitterLifeSpanCtlr, APSysCtlr, "NiPSysEmitterLifeSpanCtlr"> {};
struct NiPSysEmitterSpeedCtlr : Block<NiPSysEmitterSpeedCtlr, APSysCtlr, "NiPSysEmitterSpeedCtlr"> {
};
struct NiPSysGravityStrengthCtlr
    : Block<NiPSysGravityStrengthCtlr, APSysCtlr, "NiPSysGravityStrengthCtlr"> {};
struct NiPSysModifierActiveCtlr
    : Block<NiPSysModifierActiveCtlr, APSysCtlr, "NiPSysModifierActiveCtlr"> {};

// Derives from NiTimeController directly, as NiPSysUpdateCtlr does, so it has no modifier name.
struct NiPSysResetOnLoopCtlr
    : Block<NiPSysResetOnLoopCtlr, NiTimeController, "NiPSysResetOnLoopCtlr"> {};
struct NiPSysUpdateCtlr : Block<NiPSysUpdateCtlr, NiTimeController, "NiPSysUpdateCtlr"> {};

}  // namespace nif
