/*
 * Walks the fields of textures and of the property that applies them, and edits the property's
 * slots. A source texture holds either an external file or internal pixel data, and one flag
 * decides which of the two is walked. The property has a fixed array of slots, a separate texture
 * count that limits which of them SetTexture accepts, and a resizable list of shader textures.
 * Callers raise the relevant count before they set an entry beyond it.
 */
#include "nif/scene/textures.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "nif/core/field_walk.h"

namespace nif {

void NiSourceTexture::Fields(FieldWalk& f) {
  f.Field("Use External", use_external_);
  f.When(use_external_ == 1, [&] {
    f.Field("File Name", file_name_);
    f.Field("Unknown Link", unknown_link_, Since(k10_1_0_0));
  });
  f.When(use_external_ == 0, [&] {
    f.Field("Unknown Byte", unknown_byte_, Until(k10_0_1_0));
    f.Field("Original File Name?", original_file_name_, Since(k10_1_0_0));
    f.Field("Pixel Data", pixel_data_);
  });
  f.Field("Pixel Layout", pixel_layout_);
  f.Field("Use Mipmaps", mipmap_use_);
  f.Field("Alpha Format", alpha_format_);
  // The same member is walked in the internal branch of older versions; here it is walked for both
  // kinds of texture.
  f.Again(unknown_byte_);
  f.Field("Unknown Byte 2", unknown_byte_2_, Since(k10_1_0_106));
}

void NiSourceTexture::AssignExternalTexture(std::string file_name,
                                            const BlockRef<NiObject>& unknown_link) {
  use_external_ = 1;
  file_name_ = std::move(file_name);
  unknown_link_ = unknown_link;
  // Emptying the internal members leaves the external file as the one source;
  // AssignInternalTexture clears the file name in turn.
  original_file_name_.clear();
  pixel_data_ = nullptr;
}

void NiSourceTexture::AssignInternalTexture(std::uint8_t unknown_byte,
                                            std::string original_file_name,
                                            const BlockRef<NiPixelData>& pixel_data) {
  use_external_ = 0;
  file_name_.clear();
  unknown_byte_ = unknown_byte;
  original_file_name_ = std::move(original_file_name);
  pixel_data_ = pixel_data;
}

void TextureBinding::Fields(FieldWalk& f) {
  f.Field("Source", source);
  f.Field("Clamp Mode", clamp_mode);
  f.Field("Filter Mode", filter_mode);
  f.Field("Texture Set", texture_set);
  f.Field("PS2 L", ps2_l, Until(k10_2_0_0));
  f.Field("PS2 K", ps2_k, Until(k10_2_0_0));
  f.Field("Unknown1", unknown_1, Until(k4_1_0_12));
  // The transform and its flag belong to newer versions only, so for older ones the walk ends
  // here.
  if (!f.Covers(Since(k10_1_0_0))) return;
  f.Field("Has Texture Transform", has_texture_transform);
  f.When(has_texture_transform, [&] {
    f.Field("Translation", translation);
    f.Field("Tiling", tiling);
    f.Field("W Rotation", w_rotation);
    f.Field("Transform Type?", transform_type);
    f.Field("Center Offset", center_offset);
  });
}

void ShaderTextureBinding::Fields(FieldWalk& f) {
  f.Field("Is Used", is_used);
  // An unused entry consists of its flag alone.
  f.When(is_used, [&] {
    binding.Fields(f);
    f.Field("Unknown Int", unknown_int);
  });
}

void NiTexturingProperty::Fields(FieldWalk& f) {
  const auto slot_fields = [&](std::string_view label, Slot& slot) {
    f.Field(label, slot.present);
    f.When(slot.present, [&] { slot.binding.Fields(f); });
  };

  f.Field("Flags", flags_, Until(k10_0_1_2));
  f.Field("Apply Mode", apply_mode_);
  f.Field("Texture Count", texture_count_);
  slot_fields("Has Base Texture", slots_[BASE_MAP]);
  slot_fields("Has Dark Texture", slots_[DARK_MAP]);
  slot_fields("Has Detail Texture", slots_[DETAIL_MAP]);
  slot_fields("Has Gloss Texture", slots_[GLOSS_MAP]);
  slot_fields("Has Glow Texture", slots_[GLOW_MAP]);
  slot_fields("Has Bump Map Texture", slots_[BUMP_MAP]);
  // These values follow the bump map's binding directly and are absent when that slot is empty.
  f.When(slots_[BUMP_MAP].present, [&] {
    f.Field("Bump Map Luma Scale", bump_luma_scale_);
    f.Field("Bump Map Luma Offset", bump_luma_offset_);
    f.Field("Bump Map Matrix", bump_matrix_);
  });
  slot_fields("Has Decal 0 Texture", slots_[DECAL_0_MAP]);

  // The last slot is walked apart from the others because it depends on the texture count as well
  // as on its own flag. With a count of 7 neither its flag nor its binding is walked.
  Slot& decal_1 = slots_.back();
  f.When(texture_count_ == kSlotCount, [&] { f.Field("Has Decal 1 Texture", decal_1.present); });
  if (f.Covers(Since(k20_0_0_4))) {
    f.When(texture_count_ == kSlotCount && decal_1.present, [&] { decal_1.binding.Fields(f); });
  }
  if (f.Covers(Since(k10_0_1_0))) f.Records("Num Shader Textures", shader_textures_);
}

std::int32_t NiTexturingProperty::CountTextures() const {
  return static_cast<std::int32_t>(
      std::count_if(slots_.begin(), slots_.end(), [](const Slot& slot) { return slot.present; }));
}

TextureBinding NiTexturingProperty::FetchTexture(std::uint32_t slot) const {
  if (slot >= slots_.size()) throw std::runtime_error("Invalid texture requested.");
  // An empty slot is no error: its binding comes back as it stands, so ask HoldsTexture to tell
  // the two apart.
  return slots_[slot].binding;
}

bool NiTexturingProperty::HoldsTexture(std::uint32_t slot) const {
  if (slot >= slots_.size()) throw "You have specified an invalid texture type.";
  return slots_[slot].present;
}

void NiTexturingProperty::SetTexture(std::int32_t slot, const TextureBinding& binding) {
  // The limit is the texture count and not the size of the array. With the initial count of 7,
  // slot 7 is refused until SetTextureCount(8) has been called.
  if (slot < 0 || slot >= texture_count_) {
    throw std::runtime_error("SetTexture - Index out of range.  Call SetTextureCount to resize.");
  }
  // The count may exceed 8, so this keeps the write inside the array; a binding for slot 8 or
  // above is ignored.
  if (slot < kSlotCount) slots_[slot] = {true, binding};
}

void NiTexturingProperty::DropTexture(std::uint32_t slot) {
  if (slot >= slots_.size()) return;
  slots_[slot].present = false;
  // Only the source is let go; the clamp mode, filter mode and other settings stay in the slot.
  slots_[slot].binding.source = nullptr;
}

void NiTexturingProperty::SetTextureCount(std::int32_t count) {
  for (std::int32_t slot = 0; slot < kSlotCount; ++slot) {
    // Drops the slots from the new count up to the old one: going from 7 to 5 drops 5 and 6, and a
    // higher count drops none. The old count is needed here, so it is replaced only after the
    // loop.
    if (count <= slot && slot < texture_count_) DropTexture(slot);
  }
  texture_count_ = count;
}

std::int32_t NiTexturingProperty::FetchShaderTextureCount() const {
  return static_cast<std::int32_t>(shader_textures_.size());
}

void NiTexturingProperty::SetShaderTextureCount(std::int32_t count) {
  // New entries start out unused, and a lower count discards entries from the end.
  shader_textures_.resize(count);
}

TextureBinding NiTexturingProperty::FetchShaderTexture(std::int32_t index) const {
  // A bad index, negative ones included, throws std::out_of_range here, not the std::runtime_error
  // of SetShaderTexture.
  return shader_textures_.at(index).binding;
}

void NiTexturingProperty::SetShaderTexture(std::int32_t index, const TextureBinding& binding) {
  if (index < 0 || index >= FetchShaderTextureCount()) {
    throw std::runtime_error(
        "SetShaderTexture - Index out of range.  Call SetShaderTextureCount to resize.");
  }
  // Without the flag, Fields would skip the binding. The entry's `unknown_int` keeps its value.
  shader_textures_[index].is_used = true;
  shader_textures_[index].binding = binding;
}

}  // namespace nif
