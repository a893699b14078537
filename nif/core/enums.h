// The named value sets of block fields. A value without a name is held and written like any other.
#pragma once

#include <cstdint>
#include <string_view>

namespace nif {

enum TextureSlot : std::uint32_t {
  BASE_MAP,
  DARK_MAP,
  DETAIL_MAP,
  GLOSS_MAP,
  GLOW_MAP,
  BUMP_MAP,
  DECAL_0_MAP
};

enum ApplyMode : std::uint32_t {
  APPLY_REPLACE,
  APPLY_DECAL,
  APPLY_MODULATE,
  APPLY_HILIGHT,
  APPLY_HILIGHT2
};

enum ClampMode : std::uint32_t { CLAMP_S_CLAMP_T, CLAMP_S_WRAP_T, WRAP_S_CLAMP_T, WRAP_S_WRAP_T };

enum FilterMode : std::uint32_t {
  FILTER_NEAREST,
  FILTER_BILERP,
  FILTER_TRILERP,
  FILTER_NEAREST_MIPNEAREST,
  FILTER_NEAREST_MIPLERP,
  FILTER_BILERP_MIPNEAREST
};

enum AlphaFormat : std::uint32_t { ALPHA_NONE, ALPHA_BINARY, ALPHA_SMOOTH, ALPHA_DEFAULT };

enum KeyInterpolation : std::uint32_t { LINEAR_KEY = 1, QUADRATIC_KEY, TBC_KEY, XYZ_ROTATION_KEY };

enum PixelFormat : std::uint32_t { PX_FMT_RGB8, PX_FMT_RGBA8, PX_FMT_PAL8 };

enum MipmapUse : std::uint32_t { MIP_FMT_NO, MIP_FMT_YES, MIP_FMT_DEFAULT };

enum PixelLayout : std::uint32_t {
  PIX_LAY_PALETTISED,
  PIX_LAY_HIGH_COLOR_16,
  PIX_LAY_TRUE_COLOR_32,
  PIX_LAY_COMPRESSED,
  PIX_LAY_BUMPMAP,
  PIX_LAY_DEFAULT
};

enum VertexMode : std::uint32_t {
  VERT_MODE_SRC_IGNORE,
  VERT_MODE_SRC_EMISSIVE,
  VERT_MODE_SRC_AMB_DIF
};

enum LightingMode : std::uint32_t { LIGHT_MODE_EMISSIVE, LIGHT_MODE_EMI_AMB_DIF };

// The enumerator as it is spelled above; empty for a value that has none.
std::string_view NameOf(TextureSlot value);
std::string_view NameOf(ApplyMode value);
std::string_view NameOf(ClampMode value);
std::string_view NameOf(FilterMode value);
std::string_view NameOf(AlphaFormat value);
std::string_view NameOf(KeyInterpolation value);
std::string_view NameOf(PixelFormat value);
std::string_view NameOf(MipmapUse value);
std::string_view NameOf(PixelLayout value);
std::string_view NameOf(VertexMode value);
std::string_view NameOf(LightingMode value);

}  // namespace nif
