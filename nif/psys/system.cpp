/*
 * Lists the stored fields of the newer particle system, its modifiers and its data for a
 * FieldWalk. The data types take the length of their lists from the inherited VertexCount, so that
 * count must be settled before their Fields runs. Versions and flags then choose which lists are
 * present.
 */
#include "nif/psys/system.h"

#include "nif/core/field_walk.h"

namespace nif {

void NiPSysModifier::Fields(FieldWalk& f) {
  f.Field("Name", name);
  f.Field("Order", order);
  f.Field("Target", target);
  f.Field("Active", active);
}

void NiParticleSystem::Fields(FieldWalk& f) {
  // Older versions store nothing of this type's own, so the modifiers are not walked for them.
  if (!f.Covers(Since(k10_1_0_0))) return;
  f.Field("Unknown Bool", unknown_bool);
  f.List("Num Modifiers", "Modifiers", modifiers);
}

void APSysData::Fields(FieldWalk& f) {
  const ListCount count = VertexCount();
  f.OptionalList("Has Unknown Floats 1", has_unknown_floats_1, "Unknown Floats 1", unknown_floats_1,
                 count);
  f.Field("Unknown Short 3", unknown_short_3);
  f.OptionalList("Has Unknown Floats 2", has_unknown_floats_2, "Unknown Floats 2", unknown_floats_2,
                 count);
  f.Field("Unknown Byte 1", unknown_byte_1);
}

void NiPSysData::Fields(FieldWalk& f) {
  const ListCount count = VertexCount();
  // Ten floats for each vertex, with no count stored in front of them.
  if (f.Covers(Until(k10_2_0_0))) f.List("Unknown Floats 4", unknown_floats_4, count);
  if (f.Covers(Since(k20_0_0_4))) {
    f.OptionalList("Unknown Bool 1", unknown_bool_1, "Unknown Bytes", unknown_bytes, count);
    // The flag chooses the entry size: 32 bytes when set, 28 when clear. For 3 vertices that is 96
    // or 84 bytes. The flag must be walked before this test.
    f.When(!unknown_bool_1, [&] { f.List("Unknown Bytes Alt", unknown_bytes_alt, count); });
    f.Field("Unknown Byte 3", unknown_byte_3);
    f.OptionalList("Unknown Bool 2", unknown_bool_2, "Unknown Bytes 2", unknown_bytes_2, count);
  }
  f.Field("Unknown Int 1", unknown_int_1);
}

void NiMeshPSysData::Fields(FieldWalk& f) {
  const ListCount count = VertexCount();
  f.Field("Unknown Byte 11", unknown_byte_11, Since(k20_0_0_5));
  if (f.Covers(Until(k20_0_0_4))) {
    f.List("Unknown Floats 3", unknown_floats_3, count);
    f.List("Unknown Floats 4", unknown_floats_4, count);
  }
  if (f.Covers(Since(k20_0_0_5))) f.List("Unknown Floats 5", unknown_floats_5, count);
  f.Field("Unknown Int 1", unknown_int_1);
  f.Field("Modifier", modifier, Until(k20_0_0_4));
  if (f.Covers(Between(k10_2_0_0, k20_0_0_4))) {
    f.Field("Unknown Byte 2", unknown_byte_2);
    // This list has its own stored count and does not follow the vertex count.
    f.List("Num Unknown Links", "Unknown Links", unknown_links);
  }
  if (f.Covers(Since(k20_0_0_5))) {
    f.Field("Unknown Short 4", unknown_short_4);
    f.Field("Unknown Int 2", unknown_int_2);
    f.Field("Unknown Byte 12", unknown_byte_12);
    f.Field("Unknown Int 3", unknown_int_3);
    f.Field("Unknown Int 4", unknown_int_4);
  }
  f.Field("Unknown Link 2", unknown_link_2, Since(k10_2_0_0));
}

}  // namespace nif
