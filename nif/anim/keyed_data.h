// Blocks that hold animation keys. The library stores keys; it evaluates none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "nif/core/keys.h"
#include "nif/core/object.h"

namespace nif {

// Gives the key blocks their storage and the accessors through which callers replace it. A block
// with one track inherits it from SingleTrack, and its Fields passes that track to the walk.
// NiKeyframeData combines rotation, translation and scale, and its rotation type decides which of
// two rotation stores is walked. Fetching keys returns a copy, so a change takes effect only when
// the list is assigned back. Setting keys and setting their interpolation are separate calls, and
// neither adjusts the other.
struct AKeyedData : AbstractBlock<AKeyedData, NiObject, "AKeyedData"> {};

// What a block that is one track consists of.
template <class T>
class SingleTrack {
 public:
  KeyInterpolation FetchInterpolation() const { return track_.interpolation; }
  void AssignInterpolation(KeyInterpolation interpolation) { track_.interpolation = interpolation; }
  std::vector<AnimKey<T>> FetchKeys() const { return track_.keys; }
  void AssignKeys(std::vector<AnimKey<T>> keys) { track_.keys = std::move(keys); }

 protected:
  // Protected so that the Fields of the derived block can reach it; a new track starts as linear.
  KeyTrack<T> track_{LINEAR_KEY};
};

struct NiBoolData : Block<NiBoolData, AKeyedData, "NiBoolData">, SingleTrack<std::uint8_t> {
  void Fields(FieldWalk& f);
};

struct NiColorData : Block<NiColorData, AKeyedData, "NiColorData">, SingleTrack<ColorRGBA> {
  void Fields(FieldWalk& f);
};

struct NiFloatData : Block<NiFloatData, AKeyedData, "NiFloatData">, SingleTrack<float> {
  void Fields(FieldWalk& f);
};

struct NiPosData : Block<NiPosData, AKeyedData, "NiPosData">, SingleTrack<Vec3f> {
  void Fields(FieldWalk& f);
};

// Doesn't use SingleTrack, because its keys go through LinearKeys and there is no interpolation to
// store.
struct NiVisData : Block<NiVisData, AKeyedData, "NiVisData"> {
  void Fields(FieldWalk& f);

  std::vector<AnimKey<std::uint8_t>> vis_keys;
};

// Derives from NiObject directly, so a search for AKeyedData by type doesn't cover it, though it
// holds tracks.
struct NiUVData : Block<NiUVData, NiObject, "NiUVData"> {
  void Fields(FieldWalk& f);

  FixedArray<4, KeyTrack<float>> tracks;
};

// The rotation is quaternion keys or, if its type is XYZ_ROTATION_KEY, one track for each axis.
class NiKeyframeData : public Block<NiKeyframeData, AKeyedData, "NiKeyframeData"> {
 public:
  using FloatKeys = std::vector<AnimKey<float>>;

  void Fields(FieldWalk& f);

  KeyInterpolation FetchRotationType() const { return quaternions_.interpolation; }
  // Converts and clears nothing. After a switch to XYZ_ROTATION_KEY the quaternion keys stay in
  // memory, but Fields walks the axis tracks in their place; a switch back makes the quaternion
  // keys count again.
  void AssignRotationType(KeyInterpolation type) { quaternions_.interpolation = type; }
  std::vector<AnimKey<Quatf>> FetchQuaternionKeys() const { return quaternions_.keys; }
  // Leaves the rotation type alone. While that is XYZ_ROTATION_KEY, the keys given here are kept
  // but not walked.
  void AssignQuaternionKeys(std::vector<AnimKey<Quatf>> keys) {
    quaternions_.keys = std::move(keys);
  }

  KeyInterpolation FetchXRotationInterpolation() const { return axes_[0].interpolation; }
  void AssignXRotationInterpolation(KeyInterpolation type) { axes_[0].interpolation = type; }
  FloatKeys FetchXRotationKeys() const { return axes_[0].keys; }
  // Keys for an axis are walked only if the rotation type is XYZ_ROTATION_KEY, which this call
  // doesn't set; the same holds for Y and Z. Index 0 is X, 1 is Y and 2 is Z.
  void AssignXRotationKeys(FloatKeys keys) { axes_[0].keys = std::move(keys); }

  KeyInterpolation FetchYRotationInterpolation() const { return axes_[1].interpolation; }
  void AssignYRotationInterpolation(KeyInterpolation type) { axes_[1].interpolation = type; }
  FloatKeys FetchYRotationKeys() const { return axes_[1].keys; }
  void AssignYRotationKeys(FloatKeys keys) { axes_[1].keys = std::move(keys); }

  KeyInterpolation FetchZRotationInterpolation() const { return axes_[2].interpolation; }
  void AssignZRotationInterpolation(KeyInterpolation type) { axes_[2].interpolation = type; }
  FloatKeys FetchZRotationKeys() const { return axes_[2].keys; }
  void AssignZRotationKeys(FloatKeys keys) { axes_[2].keys = std::move(keys); }

  KeyInterpolation FetchTranslationInterpolation() const { return translations_.interpolation; }
  void AssignTranslationInterpolation(KeyInterpolation type) { translations_.interpolation = type; }
  std::vector<AnimKey<Vec3f>> FetchTranslationKeys() const { return translations_.keys; }
  void AssignTranslationKeys(std::vector<AnimKey<Vec3f>> keys) {
    translations_.keys = std::move(keys);
  }

  KeyInterpolation FetchScaleInterpolation() const { return scales_.interpolation; }
  void AssignScaleInterpolation(KeyInterpolation type) { scales_.interpolation = type; }
  FloatKeys FetchScaleKeys() const { return scales_.keys; }
  void AssignScaleKeys(FloatKeys keys) { scales_.keys = std::move(keys); }

 private:
  bool HasAxes() const { return quaternions_.interpolation == XYZ_ROTATION_KEY; }

  // With axes the count counts nothing, but a zero would keep the rotation type out of the file.
  std::size_t count_with_axes_ = 1;
  // Its interpolation doubles as the rotation type of the whole block, even when the keys are in
  // axes_.
  KeyTrack<Quatf> quaternions_;
  // Walked only with axes, and only in versions until 10.1.0.0.
  float unknown_float_ = 0;
  FixedArray<3, KeyTrack<float>> axes_;
  KeyTrack<Vec3f> translations_{LINEAR_KEY};
  KeyTrack<float> scales_{LINEAR_KEY};
};

// Has the same contents as its base; the separate type lets NiTransformInterpolator ask for this
// block and no other keyframe data.
struct NiTransformData : Block<NiTransformData, NiKeyframeData, "NiTransformData"> {};

}  // namespace nif
