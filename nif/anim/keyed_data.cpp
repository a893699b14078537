/*
 * Lists the fields of each key block in file order, most of them by handing a whole track to the
 * walk.
 */
#include "nif/anim/keyed_data.h"

#include "nif/core/field_walk.h"

namespace nif {

void NiBoolData::Fields(FieldWalk& f) { f.Track(track_); }

void NiColorData::Fields(FieldWalk& f) { f.Track(track_); }

void NiFloatData::Fields(FieldWalk& f) { f.Track(track_); }

void NiPosData::Fields(FieldWalk& f) { f.Track(track_); }

void NiVisData::Fields(FieldWalk& f) { f.LinearKeys("Num Vis Keys", "Vis Keys", vis_keys); }

void NiUVData::Fields(FieldWalk& f) { f.Tracks(tracks); }

void NiKeyframeData::Fields(FieldWalk& f) {
  // For axes the key count is the remembered number, since the quaternion list says nothing about
  // them.
  const ListCount count = f.Count<std::uint32_t>(
      "Num Rotation Keys", HasAxes() ? count_with_axes_ : quaternions_.keys.size());
  if (f.Reading() && count.value != 0) count_with_axes_ = count.value;
  f.When(count.value != 0, [&] { f.Field("Rotation Type", quaternions_.interpolation); });
  // HasAxes() must be asked after the rotation type has been walked, because reading that field
  // can change the answer.
  f.When(!HasAxes(),
         [&] { f.Keys("Quaternion Keys", quaternions_.keys, count, quaternions_.interpolation); });
  f.When(HasAxes(), [&] {
    f.Field("Unknown Float", unknown_float_, Until(k10_1_0_0));
    f.Tracks(axes_);
  });
  f.Track(translations_);
  f.Track(scales_);
}

}  // namespace nif
