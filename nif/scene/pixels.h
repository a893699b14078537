// An image held inside the file, and its palette.
//
// A colour component becomes a byte by truncation, without clamping: outside 0 to 1 it wraps.
#pragma once

#include <cstdint>
#include <vector>

#include "nif/core/enums.h"
#include "nif/core/links.h"
#include "nif/core/math.h"
#include "nif/scene/extra_data.h"

namespace nif {

class NiPalette : public Block<NiPalette, NiObject, "NiPalette"> {
 public:
  void Fields(FieldWalk& f);

  // Always 256.
  std::vector<ColorRGBA> FetchColors() const;
  void AssignColors(const std::vector<ColorRGBA>& colors);

 private:
  std::uint8_t unknown_byte_ = 0;
  std::uint32_t num_entries_ = 0;
  FixedArray<256, FixedArray<4, std::uint8_t>> entries_;
};

struct MipmapLevel {
  void Fields(FieldWalk& f);

  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t offset = 0;
};

class NiPixelData : public Block<NiPixelData, NiObject, "NiPixelData"> {
 public:
  void Fields(FieldWalk& f);

  // Makes this an image without pixels. Width and height must be powers of two.
  void Reset(std::uint32_t width, std::uint32_t height, PixelFormat format);

  // One colour for each pixel, row by row, in PX_FMT_RGB8 or PX_FMT_RGBA8. Prints the size and
  // offset of each level on standard output.
  void SetColors(const std::vector<ColorRGBA>& colors, bool build_mipmaps);
  std::vector<ColorRGBA> GetColors() const;

  std::uint32_t FetchWidth() const { return levels_.empty() ? 0 : levels_.front().width; }
  std::uint32_t FetchHeight() const { return levels_.empty() ? 0 : levels_.front().height; }
  PixelFormat FetchPixelFormat() const { return format_; }

 private:
  void AppendLevel(std::uint32_t width, std::uint32_t height, const std::vector<ColorRGBA>& colors);

  PixelFormat format_ = PX_FMT_RGB8;
  std::uint32_t red_mask_ = 0;
  std::uint32_t green_mask_ = 0;
  std::uint32_t blue_mask_ = 0;
  std::uint32_t alpha_mask_ = 0;
  std::uint32_t bits_per_pixel_ = 0;
  FixedArray<8, std::uint8_t> unknown_8_bytes_;
  std::uint32_t unknown_int_ = 0;
  FixedArray<54, std::uint8_t> unknown_54_bytes_;
  BlockRef<NiPalette> palette_;
  std::uint32_t bytes_per_pixel_ = 0;
  std::vector<MipmapLevel> levels_;
  ByteBlock pixels_;
  std::uint32_t unknown_int_2_ = 0;
};

}  // namespace nif
