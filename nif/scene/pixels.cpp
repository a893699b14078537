/*
 * Converts between float colours and the bytes of an image or palette. Reset sets the format and a
 * single level that carries the size, without pixels. SetColors relies on that state, then
 * rebuilds the levels, placing the full image and, on request, ever smaller copies one after
 * another in a single buffer. GetColors decodes the full image only. Colours can be set and
 * fetched for the 24 and 32 bit formats alone, though Reset also takes a third format with 8 bits.
 */
#include "nif/scene/pixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>

#include "nif/core/field_walk.h"

namespace nif {
namespace {

// In the order of a pixel's bytes.
constexpr std::array kComponents{&ColorRGBA::r, &ColorRGBA::g, &ColorRGBA::b, &ColorRGBA::a};

// The values that Reset copies into an image so that its fields agree with its format.
struct FormatLayout {
  std::uint32_t red_mask, green_mask, blue_mask, alpha_mask;
  std::uint32_t bits_per_pixel;
  FixedArray<8, std::uint8_t> unknown_8_bytes;
};

// By PixelFormat.
constexpr std::array<FormatLayout, 3> kLayouts{{
    {0xFF, 0xFF00, 0xFF0000, 0, 24, {0x60, 0x08, 0x82, 0x00, 0x00, 0x41, 0x00, 0x00}},
    {0xFF, 0xFF00, 0xFF0000, 0xFF000000, 32, {0x81, 0x08, 0x82, 0x20, 0x00, 0x41, 0x0C, 0x00}},
    {0, 0, 0, 0, 8, {0x22, 0x00, 0x00, 0x20, 0x00, 0x41, 0x0C, 0x00}},
}};

// Cuts off the fraction: 0.5 gives 127.5 and so 127. Beyond 1 the value wraps: 1.5 gives 382.5, of
// which 126.5 remains, and so 126.
std::uint8_t ToByte(float component) {
  // The remainder keeps the low bits of a value that no integer type could hold.
  const float low = std::fmod(component * 255, 256.0F);
  // An infinite component has no remainder and arrives here as NaN too. Converting NaN to an
  // integer is undefined, hence the 0.
  return static_cast<std::uint8_t>(std::isnan(low) ? 0 : static_cast<int>(low));
}

void Encode(const ColorRGBA& color, std::span<std::uint8_t> pixel) {
  // The length of the span decides how many components are stored, so three bytes leave out alpha.
  // It must not exceed four.
  for (std::size_t i = 0; i < pixel.size(); ++i) pixel[i] = ToByte(color.*kComponents[i]);
}

ColorRGBA Decode(std::span<const std::uint8_t> pixel) {
  // A pixel of three bytes never sets alpha, which then stays at 1.
  ColorRGBA color{.a = 1};
  for (std::size_t i = 0; i < pixel.size(); ++i) {
    color.*kComponents[i] = static_cast<float>(pixel[i]) / 255;
  }
  return color;
}

std::size_t BytesPerColor(PixelFormat format, const std::string& operation) {
  if (format != PX_FMT_RGB8 && format != PX_FMT_RGBA8) {
    throw std::runtime_error(
        "The " + operation +
        " function only supports the PX_FMT_RGB8 and PX_FMT_RGBA8 pixel formats.");
  }
  // Gives 3 for RGB8 and 4 for RGBA8. The check above also keeps the index within the table.
  return kLayouts[format].bits_per_pixel / 8;
}

void RequirePowerOfTwo(std::uint32_t size, const std::string& dimension) {
  // A power of two shares no bit with the number below it: 8 & 7 is 0, but 12 & 11 is 8.
  if ((size & (size - 1)) != 0) {
    throw std::runtime_error("Texture " + dimension +
                             " must be a power of two.  1, 2, 4, 8, 16, 32, 64, 256, 512, etc.");
  }
}

// Each pixel is the mean of a 2 x 2 block. An odd last row or column is left out.
std::vector<ColorRGBA> Halve(const std::vector<ColorRGBA>& image, std::size_t width,
                             std::size_t height) {
  std::vector<ColorRGBA> half;
  half.reserve(width / 2 * (height / 2));
  // The bound keeps the lower row inside the image: a height of 5 gives y = 0 and 2, and row 4 is
  // left out.
  for (std::size_t y = 0; y + 1 < height; y += 2) {
    for (std::size_t x = 0; x + 1 < width; x += 2) {
      const ColorRGBA* top = &image[y * width + x];
      const ColorRGBA* bottom = top + width;
      ColorRGBA& mean = half.emplace_back();
      for (const auto c : kComponents) {
        mean.*c = (top[0].*c + bottom[0].*c + top[1].*c + bottom[1].*c) / 4;
      }
    }
  }
  return half;
}

}  // namespace

void NiPalette::Fields(FieldWalk& f) {
  f.Field("Unknown Byte", unknown_byte_);
  f.Field("Num Entries?", num_entries_);
  f.Field("Palette", entries_);
}

std::vector<ColorRGBA> NiPalette::FetchColors() const {
  std::vector<ColorRGBA> colors(entries_.size());
  std::transform(entries_.begin(), entries_.end(), colors.begin(), Decode);
  return colors;
}

void NiPalette::AssignColors(const std::vector<ColorRGBA>& colors) {
  // The check comes before any entry is written, so a refused call leaves the palette as it was.
  if (colors.size() != entries_.size()) throw std::runtime_error("Palette size must be 256");
  for (std::size_t i = 0; i < colors.size(); ++i) Encode(colors[i], entries_[i]);
}

void MipmapLevel::Fields(FieldWalk& f) {
  f.Field("Width", width);
  f.Field("Height", height);
  f.Field("Offset", offset);
}

void NiPixelData::Fields(FieldWalk& f) {
  f.Field("Pixel Format", format_);
  // Later versions do not walk the bit count, so it keeps its former value. SetColors compares it
  // with the format and may therefore ask for a Reset after such a read.
  if (f.Covers(Until(k10_2_0_0))) {
    f.Field("Red Mask", red_mask_);
    f.Field("Green Mask", green_mask_);
    f.Field("Blue Mask", blue_mask_);
    f.Field("Alpha Mask", alpha_mask_);
    f.Field("Bits Per Pixel", bits_per_pixel_);
    f.Field("Unknown 8 Bytes", unknown_8_bytes_);
    f.Field("Unknown Int", unknown_int_, Since(k10_1_0_0));
  }
  f.Field("Unknown 54 Bytes", unknown_54_bytes_, Since(k20_0_0_4));
  f.Field("Palette", palette_);
  // Another field stands between the count and the levels, so the count is walked alone and handed
  // to Records.
  const ListCount level_count = f.Count<std::uint32_t>("Num Mipmaps", levels_.size());
  f.Field("Bytes Per Pixel", bytes_per_pixel_);
  f.Records(levels_, level_count);
  pixels_.Fields(f);
  f.Field("Unknown Int 2", unknown_int_2_, Since(k20_0_0_4));
}

void NiPixelData::Reset(std::uint32_t width, std::uint32_t height, PixelFormat format) {
  // Both sizes are checked before anything changes.
  RequirePowerOfTwo(height, "height");
  RequirePowerOfTwo(width, "width");
  pixels_.data.clear();
  // The size is kept nowhere but in the first level, where FetchWidth and FetchHeight look for it.
  levels_ = {{width, height, 0}};
  format_ = format;
  if (format >= kLayouts.size()) {
    throw std::runtime_error("The pixel type you have requested is not currently supported.");
  }
  const FormatLayout& layout = kLayouts[format];
  red_mask_ = layout.red_mask;
  green_mask_ = layout.green_mask;
  blue_mask_ = layout.blue_mask;
  alpha_mask_ = layout.alpha_mask;
  bits_per_pixel_ = layout.bits_per_pixel;
  unknown_8_bytes_ = layout.unknown_8_bytes;
}

void NiPixelData::SetColors(const std::vector<ColorRGBA>& colors, bool build_mipmaps) {
  const std::size_t color_size = BytesPerColor(format_, "SetColors");
  if (levels_.empty()) {
    throw std::runtime_error(
        "The size informatoin has not been set.  Call the IPixelData::Reset() function first.");
  }
  // Copies are needed, because clearing the levels below discards the size.
  std::uint32_t width = FetchWidth();
  std::uint32_t height = FetchHeight();
  // The product is taken in 64 bits; in 32 bits, 65536 x 65536 would wrap to 0 and match an empty
  // vector.
  if (colors.size() != std::uint64_t{width} * height) {
    throw std::runtime_error(
        "You must pass one color for every pixel in the image.  There should be height * width "
        "colors.");
  }
  // AppendLevel derives the pixel size from this bit count, so it has to agree with the format.
  if (bits_per_pixel_ != color_size * 8) {
    throw std::runtime_error(
        "The bits per pixel do not match the pixel format.  Call the Reset function first.");
  }

  // Nothing is discarded until all checks have passed.
  levels_.clear();
  pixels_.data.clear();
  AppendLevel(width, height, colors);
  std::vector<ColorRGBA> level;
  // Ends as soon as either side is 1: an 8 x 4 image gets levels of 4 x 2 and 2 x 1.
  while (build_mipmaps && width > 1 && height > 1) {
    // Each level is made from the one before it, and the first from the full image. Halve needs
    // the old size, so the sides are halved only in the next call.
    level = Halve(level.empty() ? colors : level, width, height);
    AppendLevel(width /= 2, height /= 2, level);
  }
}

void NiPixelData::AppendLevel(std::uint32_t width, std::uint32_t height,
                              const std::vector<ColorRGBA>& colors) {
  const std::size_t color_size = bits_per_pixel_ / 8;
  // A level starts where the data so far ends: for a 4 x 4 image of four-byte pixels the offsets
  // are 0, 64 and 80.
  const std::size_t offset = pixels_.data.size();
  levels_.push_back({width, height, static_cast<std::uint32_t>(offset)});
  std::cout << "Width:  " << width << "  Height:  " << height << "  Offset:  " << offset << '\n';

  pixels_.data.resize(offset + colors.size() * color_size);
  for (std::size_t i = 0; i < colors.size(); ++i) {
    Encode(colors[i], {&pixels_.data[offset + i * color_size], color_size});
  }
}

std::vector<ColorRGBA> NiPixelData::GetColors() const {
  if (levels_.empty()) return {};
  const std::size_t color_size = BytesPerColor(format_, "GetColors");
  const std::uint64_t count = std::uint64_t{FetchWidth()} * FetchHeight();
  // Dividing the bytes avoids a product that might overflow. Surplus bytes are accepted, since
  // smaller levels may follow the image.
  if (count > pixels_.data.size() / color_size) {
    throw std::runtime_error("The pixel data holds fewer pixels than the image's size requires.");
  }
  std::vector<ColorRGBA> colors(static_cast<std::size_t>(count));
  // The full image is taken to start at byte 0, where SetColors puts it.
  for (std::size_t i = 0; i < colors.size(); ++i) {
    colors[i] = Decode({&pixels_.data[i * color_size], color_size});
  }
  return colors;
}

}  // namespace nif
