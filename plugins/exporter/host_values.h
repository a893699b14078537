// The host's values as the file holds them.
#pragma once

#include "host/sdk/math.h"
#include "host/sdk/types.h"
#include "nif/core/math.h"

namespace exporter {

// No animation is exported: the scene is taken as it stands at its start.
inline constexpr host::TimeValue kTime = 0;

inline nif::Vec3f ToVec3f(const host::Point3& p) { return {p.x, p.y, p.z}; }

inline nif::ColorRGB ToColorRGB(const host::Color& c) { return {c.r, c.g, c.b}; }

}  // namespace exporter
