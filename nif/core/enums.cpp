/*
 * Looks up the spelling of an enumerator by using its numeric value as a position in a list of
 * names. Each overload hands its own list to one shared lookup, which answers with an empty view
 * past the end, so a value that has no name costs no exception.
 */
#include "nif/core/enums.h"

#include <initializer_list>

namespace nif {
namespace {

// The names must stand in enumerator order without gaps, since only the position ties a name to
// its value. The list itself is gone after the call, but the views in it point at string literals,
// which last as long as the program.
std::string_view Pick(std::uint32_t index, std::initializer_list<std::string_view> names) {
  return index < names.size() ? names.begin()[index] : std::string_view();
}

}  // namespace

std::string_view NameOf(TextureSlot value) {
  return Pick(value, {"BASE_MAP", "DARK_MAP", "DETAIL_MAP", "GLOSS_MAP", "GLOW_MAP", "BUMP_MAP",
                      "DECAL_0_MAP"});
}

std::string_view NameOf(ApplyMode value) {
  return Pick(
      value, {"APPLY_REPLACE", "APPLY_DECAL", "APPLY_MODULATE", "APPLY_HILIGHT", "APPLY_HILIGHT2"});
}

std::string_view NameOf(ClampMode value) {
  return Pick(value, {"CLAMP_S_CLAMP_T", "CLAMP_S_WRAP_T", "WRAP_S_CLAMP_T", "WRAP_S_WRAP_T"});
}

std::string_view NameOf(FilterMode value) {
  return Pick(value,
              {"FILTER_NEAREST", "FILTER_BILERP", "FILTER_TRILERP", "FILTER_NEAREST_MIPNEAREST",
               "FILTER_NEAREST_MIPLERP", "FILTER_BILERP_MIPNEAREST"});
}

std::string_view NameOf(AlphaFormat value) {
  return Pick(value, {"ALPHA_NONE", "ALPHA_BINARY", "ALPHA_SMOOTH", "ALPHA_DEFAULT"});
}

std::string_view NameOf(KeyInterpolation value) {
  // This enumeration starts at 1, so the value is shifted down to a position: TBC_KEY, which is 3,
  // picks entry 2. A value of 0 wraps around to 0xFFFFFFFF, fails the bounds test and gets the
  // empty view.
  return Pick(value - LINEAR_KEY, {"LINEAR_KEY", "QUADRATIC_KEY", "TBC_KEY", "XYZ_ROTATION_KEY"});
}

std::string_view NameOf(PixelFormat value) {
  return Pick(value, {"PX_FMT_RGB8", "PX_FMT_RGBA8", "PX_FMT_PAL8"});
}

std::string_view NameOf(MipmapUse value) {
  return Pick(value, {"MIP_FMT_NO", "MIP_FMT_YES", "MIP_FMT_DEFAULT"});
}

std::string_view NameOf(PixelLayout value) {
  return Pick(value, {"PIX_LAY_PALETTISED", "PIX_LAY_HIGH_COLOR_16", "PIX_LAY_TRUE_COLOR_32",
                      "PIX_LAY_COMPRESSED", "PIX_LAY_BUMPMAP", "PIX_LAY_DEFAULT"});
}

std::string_view NameOf(VertexMode value) {
  return Pick(value, {"VERT_MODE_SRC_IGNORE", "VERT_MODE_SRC_EMISSIVE", "VERT_MODE_SRC_AMB_DIF"});
}

std::string_view NameOf(LightingMode value) {
  return Pick(value, {"LIGHT_MODE_EMISSIVE", "LIGHT_MODE_EMI_AMB_DIF"});
}

}  // namespace nif
