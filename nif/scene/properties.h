// The properties that say how a scene object is drawn, but for its textures.
#pragma once

#include <cstdint>

#include "nif/core/enums.h"
#include "nif/core/math.h"
#include "nif/scene/object_net.h"

namespace nif {

// Adds no fields, but gives all properties a common type. The flags are not part of it, so code
// that holds a plain NiProperty has to get at the concrete type to reach them.
struct NiProperty : AbstractBlock<NiProperty, NiObjectNET, "NiProperty"> {};

// The word with which every property here begins, though not in every version.
class PropertyFlags {
 public:
  std::uint16_t FetchFlags() const { return flags_; }
  // Replaces the whole word. On an alpha property this changes all of its bit fields at once.
  void AssignFlags(std::uint16_t flags) { flags_ = flags; }

 protected:
  // Each property calls this from its own Fields, which lets it choose the place of the word and
  // the versions that have it. Without a second argument no version limit is given.
  void FlagsField(FieldWalk& f, Versions versions = {});

 private:
  std::uint16_t flags_ = 0;
};

// A property that is nothing but that word.
template <class Self, ClassName kName>
struct FlagsOnlyProperty : Block<Self, NiProperty, kName>, PropertyFlags {
  void Fields(FieldWalk& f) { FlagsField(f); }
};

// These four have the same members and differ in type and block name. Passing itself as Self gives
// each a base of its own.
struct NiDitherProperty : FlagsOnlyProperty<NiDitherProperty, "NiDitherProperty"> {};
struct NiShadeProperty : FlagsOnlyProperty<NiShadeProperty, "NiShadeProperty"> {};
struct NiSpecularProperty : FlagsOnlyProperty<NiSpecularProperty, "NiSpecularProperty"> {};
struct NiWireframeProperty : FlagsOnlyProperty<NiWireframeProperty, "NiWireframeProperty"> {};

// Keeps its two modes in fields of their own, so assigning the flags does not alter them.
class NiVertexColorProperty
    : public Block<NiVertexColorProperty, NiProperty, "NiVertexColorProperty">,
      public PropertyFlags {
 public:
  void Fields(FieldWalk& f);

  VertexMode FetchVertexMode() const { return vertex_mode_; }
  void AssignVertexMode(VertexMode mode) { vertex_mode_ = mode; }
  LightingMode FetchLightingMode() const { return lighting_mode_; }
  void AssignLightingMode(LightingMode mode) { lighting_mode_ = mode; }

 private:
  VertexMode vertex_mode_ = VERT_MODE_SRC_IGNORE;
  LightingMode lighting_mode_ = LIGHT_MODE_EMISSIVE;
};

class NiZBufferProperty : public Block<NiZBufferProperty, NiProperty, "NiZBufferProperty">,
                          public PropertyFlags {
 public:
  // The flags start at 0 in the shared base, which is why a different start value has to be
  // assigned here. Reading a file replaces it.
  NiZBufferProperty() { AssignFlags(3); }
  void Fields(FieldWalk& f);

  std::uint32_t FetchFunction() const { return function_; }
  void AssignFunction(std::uint32_t function) { function_ = function; }

 private:
  std::uint32_t function_ = 3;
};

// Depth and colour are kept as given, without a range check, and are walked in every version, as
// the flags are.
class NiFogProperty : public Block<NiFogProperty, NiProperty, "NiFogProperty">,
                      public PropertyFlags {
 public:
  void Fields(FieldWalk& f);

  float FetchFogDepth() const { return depth_; }
  void AssignFogDepth(float depth) { depth_ = depth; }
  ColorRGB FetchFogColor() const { return color_; }
  void AssignFogColor(const ColorRGB& color) { color_ = color; }

 private:
  float depth_ = 0;
  ColorRGB color_;
};

// The settings are whole fields and not bits of the flags, so they are stored in every version,
// while the flags word is walked only up to 10.0.1.2. Assigning the flags does not switch the
// stencil on or off.
class NiStencilProperty : public Block<NiStencilProperty, NiProperty, "NiStencilProperty">,
                          public PropertyFlags {
 public:
  void Fields(FieldWalk& f);

  bool FetchStencilEnabled() const { return enabled_; }
  void AssignStencilEnabled(bool enabled) { enabled_ = enabled; }
  std::uint32_t FetchStencilFunction() const { return function_; }
  // Like the actions and the draw mode, this is a plain integer that is kept unchecked.
  void AssignStencilFunction(std::uint32_t function) { function_ = function; }
  std::uint32_t FetchStencilRef() const { return ref_; }
  void AssignStencilRef(std::uint32_t ref) { ref_ = ref; }
  std::uint32_t FetchStencilMask() const { return mask_; }
  void AssignStencilMask(std::uint32_t mask) { mask_ = mask; }
  std::uint32_t FetchFailAction() const { return fail_action_; }
  void AssignFailAction(std::uint32_t action) { fail_action_ = action; }
  std::uint32_t FetchZFailAction() const { return z_fail_action_; }
  void AssignZFailAction(std::uint32_t action) { z_fail_action_ = action; }
  std::uint32_t FetchPassAction() const { return pass_action_; }
  void AssignPassAction(std::uint32_t action) { pass_action_ = action; }
  std::uint32_t FetchDrawMode() const { return draw_mode_; }
  void AssignDrawMode(std::uint32_t mode) { draw_mode_ = mode; }

 private:
  bool enabled_ = false;
  std::uint32_t function_ = 0;
  std::uint32_t ref_ = 0;
  // Starts with all 32 bits set, unlike the other numbers here, which start at 0.
  std::uint32_t mask_ = 0xFFFFFFFF;
  std::uint32_t fail_action_ = 0;
  std::uint32_t z_fail_action_ = 0;
  std::uint32_t pass_action_ = 0;
  std::uint32_t draw_mode_ = 0;
};

class NiMaterialProperty : public Block<NiMaterialProperty, NiProperty, "NiMaterialProperty">,
                           public PropertyFlags {
 public:
  void Fields(FieldWalk& f);

  ColorRGB FetchAmbientColor() const { return ambient_; }
  void AssignAmbientColor(const ColorRGB& color) { ambient_ = color; }
  ColorRGB FetchDiffuseColor() const { return diffuse_; }
  void AssignDiffuseColor(const ColorRGB& color) { diffuse_ = color; }
  ColorRGB FetchSpecularColor() const { return specular_; }
  void AssignSpecularColor(const ColorRGB& color) { specular_ = color; }
  ColorRGB FetchEmissiveColor() const { return emissive_; }
  void AssignEmissiveColor(const ColorRGB& color) { emissive_ = color; }
  float FetchGlossiness() const { return glossiness_; }
  void AssignGlossiness(float glossiness) { glossiness_ = glossiness; }
  float FetchAlpha() const { return alpha_; }
  void AssignAlpha(float alpha) { alpha_ = alpha; }

 private:
  ColorRGB ambient_;
  ColorRGB diffuse_;
  ColorRGB specular_;
  ColorRGB emissive_;
  float glossiness_ = 0;
  // Starts at 0, as glossiness does, so code that builds a new material has to assign both if it
  // wants other values.
  float alpha_ = 0;
};

// All but the threshold are bit fields of the flags. A value is cut to the width of its field.
class NiAlphaProperty : public Block<NiAlphaProperty, NiProperty, "NiAlphaProperty">,
                        public PropertyFlags {
 public:
  // Under the masks below, 0x00ED means blending on, source factor 6, destination factor 7,
  // testing off, test function 0 and triangle sorting on.
  NiAlphaProperty() { AssignFlags(0x00ED); }
  void Fields(FieldWalk& f);

  std::uint8_t FetchThreshold() const { return threshold_; }
  void AssignThreshold(std::uint8_t threshold) { threshold_ = threshold; }
  bool FetchBlendEnabled() const { return FetchBits(kBlendEnabled) != 0; }
  // The bool becomes 1 or 0, which just fills a field of one bit.
  void AssignBlendEnabled(bool enabled) { AssignBits(kBlendEnabled, enabled); }
  int FetchSourceBlend() const { return FetchBits(kSourceBlend); }
  // The field has four bits and holds 0 to 15, as does the destination factor; 16 would be stored
  // as 0.
  void AssignSourceBlend(int factor) { AssignBits(kSourceBlend, factor); }
  int FetchDestinationBlend() const { return FetchBits(kDestinationBlend); }
  void AssignDestinationBlend(int factor) { AssignBits(kDestinationBlend, factor); }
  bool FetchTestEnabled() const { return FetchBits(kTestEnabled) != 0; }
  void AssignTestEnabled(bool enabled) { AssignBits(kTestEnabled, enabled); }
  int FetchTestFunction() const { return FetchBits(kTestFunction); }
  // Three bits hold 0 to 7, so 8 would be stored as 0.
  void AssignTestFunction(int function) { AssignBits(kTestFunction, function); }
  // The stored bit has the opposite sense, so both the getter and the setter negate it. Flags of 0
  // therefore mean that sorting is on.
  bool FetchTriangleSort() const { return FetchBits(kNoTriangleSort) == 0; }
  void AssignTriangleSort(bool sort) { AssignBits(kNoTriangleSort, !sort); }

 private:
  // Each mask must be one unbroken run of bits, because the helpers shift by its lowest bit, and
  // no two may overlap. Together they cover bits 0 to 13; AssignBits leaves the top two bits of
  // the word as they are.
  static constexpr unsigned kBlendEnabled = 0x0001;
  static constexpr unsigned kSourceBlend = 0x001E;
  static constexpr unsigned kDestinationBlend = 0x01E0;
  static constexpr unsigned kTestEnabled = 0x0200;
  static constexpr unsigned kTestFunction = 0x1C00;
  static constexpr unsigned kNoTriangleSort = 0x2000;

  // Returns the field moved down to bit 0, so callers deal in small numbers and not in positions
  // within the word.
  int FetchBits(unsigned mask) const;
  // Changes the bits under the mask and keeps all others, so the settings can be assigned in any
  // order.
  void AssignBits(unsigned mask, int value);

  // A byte of its own after the flags, so it takes the full range of 0 to 255 and the bit helpers
  // do not touch it.
  std::uint8_t threshold_ = 0;
};

}  // namespace nif
