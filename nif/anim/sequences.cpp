/*
 * Walks animation sequences and the blocks around them, and builds a sequence's records from
 * controllers. AddController fills the texts that older versions store, and AddInterpolator fills
 * an interpolator and palette offsets for newer ones. Both check the controller and its target
 * before they append, so a refused call leaves the record list unchanged.
 */
#include "nif/anim/sequences.h"

#include <stdexcept>

#include "nif/core/field_walk.h"

namespace nif {
namespace {

// Must run before the controller is dereferenced, as RequireTarget takes a reference.
void RequireController(const NiTimeController* controller) {
  if (controller == nullptr) {
    throw std::runtime_error("Attempted to add a null controller to NiControllerSequence block.");
  }
}

BlockRef<NiObjectNET> RequireTarget(const NiTimeController& controller) {
  BlockRef<NiObjectNET> target = controller.FetchTarget();
  if (!target) {
    throw std::runtime_error(
        "Controller must have a target to be added to a NiControllerSequence.");
  }
  return target;
}

// Lets the records of a sequence share one palette and so reuse its texts. Records without a
// palette, such as those from AddController, are passed over. A new palette isn't stored here; the
// caller has to put it in a record.
BlockRef<NiStringPalette> FirstPaletteOrNew(const std::vector<ControlledBlock>& records) {
  for (const ControlledBlock& record : records) {
    if (record.string_palette) return record.string_palette;
  }
  return MakeBlock<NiStringPalette>();
}

}  // namespace

void NiTextKeyExtraData::Fields(FieldWalk& f) {
  f.Field("Unknown Int 1", unknown_int_1_, Until(k4_2_2_0));
  f.LinearKeys("Num Text Keys", "Text Keys", keys_);
}

void ControlledBlock::Fields(FieldWalk& f) {
  // The two ranges don't overlap: a file has each name either as text or as an offset, and the
  // member for the other form is not written.
  constexpr Versions kTexts = Only(k10_1_0_106);
  constexpr Versions kOffsets = Since(k10_2_0_0);
  f.Field("Target Name", target_name, Until(k10_1_0_0));
  f.Field("Controller", controller, Until(k10_1_0_106));
  f.Field("Interpolator", interpolator, Since(k10_2_0_0));
  f.Field("Unknown Link 1", unknown_link_1, Since(k10_1_0_106));
  f.Field("Unknown Link 2", unknown_link_2, Only(k10_1_0_106));
  f.Field("Unknown Short 0", unknown_short_0, Only(k10_1_0_106));
  // The priority depends on the user number as well as the version, so a value given to
  // AddInterpolator reaches the file only for user 10 or 11.
  if (f.CoversUser(10) || f.CoversUser(11)) f.Field("Priority?", priority, Since(k10_1_0_106));
  f.Field("String Palette", string_palette, kOffsets);
  f.Field("Node Name", node_name, kTexts);
  f.Field("Node Name Offset", node_name_offset, kOffsets);
  f.Field("Property Type", property_type, kTexts);
  f.Field("Property Type Offset", property_type_offset, kOffsets);
  f.Field("Controller Type", controller_type, kTexts);
  f.Field("Controller Type Offset", controller_type_offset, kOffsets);
  f.Field("Variable 1", variable_1, kTexts);
  f.Field("Variable Offset 1", variable_offset_1, kOffsets);
  f.Field("Variable 2", variable_2, kTexts);
  f.Field("Variable Offset 2", variable_offset_2, kOffsets);
}

void NiControllerSequence::Fields(FieldWalk& f) {
  f.Field("Name", name_);
  f.Field("Text Keys Name", text_keys_name_, Until(k10_1_0_0));
  f.Field("Text Keys", text_keys_, Until(k10_1_0_0));
  const ListCount count =
      f.Count<std::uint32_t>("Num Controlled Blocks", controlled_blocks_.size());
  f.Field("Unknown Int 1", unknown_int_1_, Since(k10_1_0_106));
  f.Records(controlled_blocks_, count);
  if (!f.Covers(Since(k10_1_0_106))) return;
  f.Field("Weight", weight_);
  // The same member as above, which later versions place after the weight instead of before the
  // records.
  f.Again(text_keys_);
  f.Field("Cycle Type", cycle_type_);
  f.Field("Unknown Int 0", unknown_int_0_, Only(k10_1_0_106));
  f.Field("Frequency", frequency_);
  f.Field("Start Time", start_time_);
  f.Field("Stop Time", stop_time_);
  f.Field("Unknown Float 2", unknown_float_2_, Only(k10_2_0_0));
  f.Field("Unknown Byte", unknown_byte_, Only(k10_1_0_106));
  f.Field("Manager", manager_);
  f.Field("Unknown String", unknown_string_);
  f.Field("String Palette", string_palette_, Since(k10_2_0_0));
}

void NiControllerSequence::AssignTextKey(const BlockRef<NiTextKeyExtraData>& text_keys) {
  // The name is a copy taken now; renaming the text key block later doesn't update it. A null
  // block clears both members.
  text_keys_name_ = text_keys ? text_keys->FetchName() : "";
  text_keys_ = text_keys;
}

void NiControllerSequence::AddController(const BlockRef<NiTimeController>& controller) {
  RequireController(controller);
  const BlockRef<NiObjectNET> target = RequireTarget(*controller);

  ControlledBlock& record = controlled_blocks_.emplace_back();
  record.controller = controller;
  record.target_name = record.node_name = target->FetchName();
  // For a target that isn't a property, the property type stays empty.
  if (target->IsKindOf(NiProperty::StaticType())) record.property_type = target->TypeOf().Name();
  record.controller_type = controller->TypeOf().Name();
}

void NiControllerSequence::AddInterpolator(
    const BlockRef<NiSingleInterpolatorController>& controller, std::uint8_t priority) {
  RequireController(controller);
  // The null check above has to come first, since this line already uses the controller.
  if (!controller->FetchInterpolator()) {
    throw std::runtime_error(
        "Controller must have an interpolator attached to be added to a NiControllerSequence with "
        "the AddInterpolator function.");
  }
  const BlockRef<NiObjectNET> target = RequireTarget(*controller);
  const BlockRef<NiStringPalette> palette = FirstPaletteOrNew(controlled_blocks_);

  ControlledBlock& record = controlled_blocks_.emplace_back();
  // The record gets the interpolator but not the controller, of which only the type name is kept.
  record.interpolator = controller->FetchInterpolator();
  record.priority = priority;
  record.string_palette = palette;
  // Each call may lengthen the palette, but only at its end, so offsets taken earlier stay valid.
  // In a new palette, a node called "Hand" gets 0 and the controller type gets 5, after four
  // letters and a zero byte.
  record.node_name_offset = palette->FindOrAppendText(target->FetchName());
  if (target->IsKindOf(NiProperty::StaticType())) {
    record.property_type_offset = palette->FindOrAppendText(target->TypeOf().NameView());
  }
  record.controller_type_offset = palette->FindOrAppendText(controller->TypeOf().NameView());
}

void NiControllerSequence::AddInterpolator() {
  throw std::runtime_error(
      "The AddInterpolator function cannot be implemented until prolems in the XML are solved.");
}

void NamedObject::Fields(FieldWalk& f) {
  f.Field("Name", name);
  f.Field("Object", object);
}

void NiDefaultAVObjectPalette::Fields(FieldWalk& f) {
  f.Field("Unknown Int", unknown_int);
  f.Records("Num Objs", objects);
}

void NiControllerManager::Fields(FieldWalk& f) {
  f.Field("Cumulative", cumulative);
  // The manager holds its sequences by BlockRef, while each sequence points back through a
  // WeakLink.
  f.List("Num Controller Sequences", "Controller Sequences", controller_sequences);
  f.Field("Object Palette", object_palette);
}

}  // namespace nif
