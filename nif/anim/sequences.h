// Animation clips, the manager that plays them, and the blocks that go with them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "nif/anim/controllers.h"
#include "nif/anim/string_palette.h"
#include "nif/scene/av_object.h"

namespace nif {

struct NiControllerManager;

class NiTextKeyExtraData : public Block<NiTextKeyExtraData, NiExtraData, "NiTextKeyExtraData"> {
 public:
  void Fields(FieldWalk& f);

  std::vector<AnimKey<std::string>> FetchKeys() const { return keys_; }
  void AssignKeys(std::vector<AnimKey<std::string>> keys) { keys_ = std::move(keys); }

 private:
  std::uint32_t unknown_int_1_ = 0;
  std::vector<AnimKey<std::string>> keys_;
};

// What drives one animated object. Names are texts up to 10.1.0.106, and from 10.2.0.0 offsets into
// the palette.
struct ControlledBlock {
  void Fields(FieldWalk& f);

  std::string target_name;
  BlockRef<NiTimeController> controller;
  BlockRef<NiInterpolator> interpolator;
  BlockRef<NiObject> unknown_link_1;
  BlockRef<NiObject> unknown_link_2;
  std::uint16_t unknown_short_0 = 0;
  std::uint8_t priority = 0;
  BlockRef<NiStringPalette> string_palette;
  std::string node_name;
  std::uint32_t node_name_offset = 0;
  std::string property_type;
  std::uint32_t property_type_offset = 0;
  std::string controller_type;
  std::uint32_t controller_type_offset = 0;
  std::string variable_1;
  std::uint32_t variable_offset_1 = 0;
  std::string variable_2;
  std::uint32_t variable_offset_2 = 0;
};

class NiControllerSequence : public Block<NiControllerSequence, NiObject, "NiControllerSequence"> {
 public:
  void Fields(FieldWalk& f);

  BlockRef<NiTextKeyExtraData> FetchTextKey() const { return text_keys_; }
  void AssignTextKey(const BlockRef<NiTextKeyExtraData>& text_keys);

  // Appends a record that names the controller's target by texts.
  void AddController(const BlockRef<NiTimeController>& controller);

  // Appends one that names it by offsets, into the first palette that any record has or a new one.
  void AddInterpolator(const BlockRef<NiSingleInterpolatorController>& controller,
                       std::uint8_t priority);

  // This form always throws.
  void AddInterpolator();

  std::vector<ControlledBlock> FetchControlledBlocks() const { return controlled_blocks_; }

 private:
  std::string name_;
  std::string text_keys_name_;
  BlockRef<NiTextKeyExtraData> text_keys_;
  std::uint32_t unknown_int_1_ = 0;
  std::vector<ControlledBlock> controlled_blocks_;
  float weight_ = 1;
  std::uint32_t cycle_type_ = 0;
  std::uint32_t unknown_int_0_ = 0;
  float frequency_ = 0;
  float start_time_ = 0;
  float stop_time_ = 0;
  float unknown_float_2_ = 0;
  std::uint8_t unknown_byte_ = 0;
  WeakLink<NiControllerManager> manager_;
  std::string unknown_string_;
  BlockRef<NiStringPalette> string_palette_;
};

struct NamedObject {
  void Fields(FieldWalk& f);

  std::string name;
  WeakLink<NiAVObject> object;
};

struct NiDefaultAVObjectPalette
    : Block<NiDefaultAVObjectPalette, NiObject, "NiDefaultAVObjectPalette"> {
  void Fields(FieldWalk& f);

  std::uint32_t unknown_int = 0;
  std::vector<NamedObject> objects;
};

struct NiControllerManager : Block<NiControllerManager, NiTimeController, "NiControllerManager"> {
  void Fields(FieldWalk& f);

  bool cumulative = false;
  std::vector<BlockRef<NiControllerSequence>> controller_sequences;
  BlockRef<NiDefaultAVObjectPalette> object_palette;
};

struct NiSequenceStreamHelper
    : Block<NiSequenceStreamHelper, NiObjectNET, "NiSequenceStreamHelper"> {};

}  // namespace nif
