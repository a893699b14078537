// Where a texture's image comes from, and the property that applies textures to geometry.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "nif/scene/pixels.h"
#include "nif/scene/properties.h"

namespace nif {

// An image source that is either external or internal. The two Assign...Texture methods switch the
// kind and fill the members that go with it, while the getters return their member whichever kind
// is current. The pixel layout, mipmap use and alpha format apply to both kinds and survive a
// switch.
class NiSourceTexture : public Block<NiSourceTexture, NiObjectNET, "NiSourceTexture"> {
 public:
  void Fields(FieldWalk& f);

  void AssignExternalTexture(std::string file_name, const BlockRef<NiObject>& unknown_link);
  void AssignInternalTexture(std::uint8_t unknown_byte, std::string original_file_name,
                             const BlockRef<NiPixelData>& pixel_data);

  bool FetchUseExternal() const { return use_external_ != 0; }
  std::string FetchFileName() const { return file_name_; }
  BlockRef<NiObject> FetchUnknownLink() const { return unknown_link_; }
  std::uint8_t FetchUnknownByte() const { return unknown_byte_; }
  std::string FetchOriginalFileName() const { return original_file_name_; }
  BlockRef<NiPixelData> FetchPixelData() const { return pixel_data_; }

  PixelLayout FetchPixelLayout() const { return pixel_layout_; }
  void AssignPixelLayout(PixelLayout layout) { pixel_layout_ = layout; }
  MipmapUse FetchMipmapUse() const { return mipmap_use_; }
  void AssignMipmapUse(MipmapUse use) { mipmap_use_ = use; }
  AlphaFormat FetchAlphaFormat() const { return alpha_format_; }
  void AssignAlphaFormat(AlphaFormat format) { alpha_format_ = format; }

 private:
  std::uint8_t use_external_ = 1;  // Above 1, a file stores neither kind of texture.
  std::string file_name_;
  BlockRef<NiObject> unknown_link_;
  std::uint8_t unknown_byte_ = 0;
  std::string original_file_name_;
  BlockRef<NiPixelData> pixel_data_;
  PixelLayout pixel_layout_ = PIX_LAY_DEFAULT;
  MipmapUse mipmap_use_ = MIP_FMT_DEFAULT;
  AlphaFormat alpha_format_ = ALPHA_DEFAULT;
  // Nothing but Fields touches this, so it stays 1 until a walk reads another value.
  std::uint8_t unknown_byte_2_ = 1;
};

// One use of a source texture: the image, how it is sampled and an optional transform. The same
// type serves the property's slots and its shader textures.
struct TextureBinding {
  void Fields(FieldWalk& f);

  BlockRef<NiSourceTexture> source;
  ClampMode clamp_mode = WRAP_S_WRAP_T;
  FilterMode filter_mode = FILTER_TRILERP;
  std::uint32_t texture_set = 0;
  std::uint16_t ps2_l = 0;
  std::uint16_t ps2_k = 0xFFB5;  // -75
  std::uint16_t unknown_1 = 0;
  // Governs the five members below, which are walked only while this is set; their values are
  // otherwise kept in memory but not stored.
  bool has_texture_transform = false;
  UVCoord translation;
  UVCoord tiling;
  float w_rotation = 0;
  std::uint32_t transform_type = 0;
  UVCoord center_offset;
};

// The flag is walked before the binding, although it is declared after it.
struct ShaderTextureBinding {
  void Fields(FieldWalk& f);

  TextureBinding binding;
  bool is_used = false;
  std::uint32_t unknown_int = 0;
};

// The slots are those of TextureSlot and, while the texture count is exactly 8, a second decal.
class NiTexturingProperty : public Block<NiTexturingProperty, NiProperty, "NiTexturingProperty"> {
 public:
  void Fields(FieldWalk& f);

  ApplyMode FetchApplyMode() const { return apply_mode_; }
  void AssignApplyMode(ApplyMode mode) { apply_mode_ = mode; }

  // The slots in use, whatever the texture count.
  std::int32_t CountTextures() const;
  TextureBinding FetchTexture(std::uint32_t slot) const;

  // For a slot above 7 this throws a `const char*`, not an exception object.
  bool HoldsTexture(std::uint32_t slot) const;
  // The slot must lie below the texture count, so raise that first for slot 7.
  void SetTexture(std::int32_t slot, const TextureBinding& binding);
  void DropTexture(std::uint32_t slot);
  void SetTextureCount(std::int32_t count);

  std::int32_t FetchShaderTextureCount() const;
  void SetShaderTextureCount(std::int32_t count);
  TextureBinding FetchShaderTexture(std::int32_t index) const;
  void SetShaderTexture(std::int32_t index, const TextureBinding& binding);

  // The three bump map values are stored only while the BUMP_MAP slot is in use. Assigning them
  // does not put that slot in use; SetTexture does.
  float FetchBumpMapLumaScale() const { return bump_luma_scale_; }
  void AssignBumpMapLumaScale(float scale) { bump_luma_scale_ = scale; }
  float FetchBumpMapLumaOffset() const { return bump_luma_offset_; }
  void AssignBumpMapLumaOffset(float offset) { bump_luma_offset_ = offset; }
  Mat22f FetchBumpMapMatrix() const { return bump_matrix_; }
  void AssignBumpMapMatrix(const Mat22f& matrix) { bump_matrix_ = matrix; }

 private:
  // Both the size of the array and the exact texture count at which the second decal is walked.
  static constexpr std::int32_t kSlotCount = 8;

  // `present` alone decides whether a slot is in use, since a dropped slot keeps most of its
  // binding.
  struct Slot {
    bool present = false;
    TextureBinding binding;
  };

  std::uint16_t flags_ = 0;
  ApplyMode apply_mode_ = APPLY_MODULATE;
  // Set by SetTextureCount or a walk and not derived from the slots, so it can differ from
  // CountTextures: a new property has a count of 7 and no texture in use.
  std::int32_t texture_count_ = 7;
  // Indexed by TextureSlot, except for the last element, which is the second decal.
  std::array<Slot, kSlotCount> slots_;
  float bump_luma_scale_ = 0;
  float bump_luma_offset_ = 0;
  Mat22f bump_matrix_;
  std::vector<ShaderTextureBinding> shader_textures_;
};

}  // namespace nif
