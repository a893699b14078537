// File versions, and the ranges of them in which a field is stored.
#pragma once

#include <cstdint>
#include <limits>

namespace nif {

// One byte for each part of the dotted version, the major part on top: later compares greater.
using NifVersion = std::uint32_t;

inline constexpr NifVersion k4_0_0_2 = 0x04000002;
inline constexpr NifVersion k4_1_0_0 = 0x04010000;
inline constexpr NifVersion k4_1_0_12 = 0x0401000C;
inline constexpr NifVersion k4_2_0_2 = 0x04020002;
inline constexpr NifVersion k4_2_1_0 = 0x04020100;
inline constexpr NifVersion k4_2_2_0 = 0x04020200;
inline constexpr NifVersion k5_0_0_1 = 0x05000001;
inline constexpr NifVersion k10_0_1_0 = 0x0A000100;
inline constexpr NifVersion k10_0_1_2 = 0x0A000102;
inline constexpr NifVersion k10_1_0_0 = 0x0A010000;
inline constexpr NifVersion k10_1_0_106 = 0x0A01006A;
inline constexpr NifVersion k10_2_0_0 = 0x0A020000;
inline constexpr NifVersion k20_0_0_4 = 0x14000004;
inline constexpr NifVersion k20_0_0_5 = 0x14000005;

// Both ends are included. The default is every version.
struct Versions {
  NifVersion first = 0;
  NifVersion last = std::numeric_limits<NifVersion>::max();

  constexpr bool Contains(NifVersion version) const { return first <= version && version <= last; }
};

constexpr Versions Since(NifVersion first) { return {.first = first}; }
constexpr Versions Until(NifVersion last) { return {.last = last}; }
constexpr Versions Between(NifVersion first, NifVersion last) { return {first, last}; }
constexpr Versions Only(NifVersion version) { return {version, version}; }

}  // namespace nif
