// Many short texts in one, each ended by a zero byte and named by the offset of its start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "nif/core/object.h"

namespace nif {

struct PaletteText {
  void Fields(FieldWalk& f);

  std::string text;
  std::uint32_t length = 0;  // As read; nothing keeps it in step with the text.
};

class NiStringPalette : public Block<NiStringPalette, NiObject, "NiStringPalette"> {
 public:
  void Fields(FieldWalk& f);

  std::string FetchPaletteText() const { return palette_.text; }
  void AssignPaletteText(std::string text) { palette_.text = std::move(text); }

  // Empty for an offset outside the palette.
  std::string FetchTextAt(std::int16_t offset) const;

  // The text may be found as the tail of a longer one.
  std::uint32_t FindOrAppendText(std::string_view text);

 private:
  PaletteText palette_;
};

}  // namespace nif
