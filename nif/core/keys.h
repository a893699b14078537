// Animation keys, and which of their members each interpolation stores.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "nif/core/enums.h"
#include "nif/core/math.h"

namespace nif {

template <class T>
struct AnimKey {
  float time = 0;
  T data{};
  T forward_tangent{};
  T backward_tangent{};
  float tension = 0;
  float bias = 0;
  float continuity = 0;

  bool operator==(const AnimKey&) const = default;
};

template <class T>
struct KeyTrack {
  KeyInterpolation interpolation{};
  std::vector<AnimKey<T>> keys{};
};

// Visits, in stream order, what a file holds of `key`. An unknown interpolation counts as linear.
template <class Key, class Visit>
void ForEachStoredMember(Key& key, std::uint32_t interpolation, Visit visit) {
  visit(key.time);
  visit(key.data);
  if (interpolation == QUADRATIC_KEY && !std::is_same_v<decltype(key.data), Quatf>) {
    visit(key.forward_tangent);
    visit(key.backward_tangent);
  } else if (interpolation == TBC_KEY) {
    visit(key.tension);
    visit(key.bias);
    visit(key.continuity);
  }
}

}  // namespace nif
