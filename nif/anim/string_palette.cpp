/*
 * Walks a palette of zero-terminated texts and looks texts up by offset or by content.
 */
#include "nif/anim/string_palette.h"

#include "nif/core/field_walk.h"

namespace nif {

void PaletteText::Fields(FieldWalk& f) {
  f.Field("Palette", text);
  f.Field("Length", length);
}

void NiStringPalette::Fields(FieldWalk& f) { palette_.Fields(f); }

std::string NiStringPalette::FetchTextAt(std::int16_t offset) const {
  if (offset < 0 || offset >= std::ssize(palette_.text)) return {};
  // Copying stops at the next zero byte, so an offset within a text yields its tail.
  return palette_.text.c_str() + offset;
}

std::uint32_t NiStringPalette::FindOrAppendText(std::string_view text) {
  // Searching with the zero byte prevents a match on a mere beginning: "Bip" isn't found in
  // "Bip01", but "01" is, at 3.
  const std::string entry = std::string(text) + '\0';
  std::size_t offset = palette_.text.find(entry);
  if (offset == std::string::npos) {
    offset = palette_.text.size();
    palette_.text += entry;
  }
  return static_cast<std::uint32_t>(offset);
}

}  // namespace nif
