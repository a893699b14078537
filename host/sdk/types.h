// What the host's interfaces share: time, class ids and text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

using TimeValue = int;

// The span of time over which a value holds.
struct Interval {
  TimeValue start = 0, end = 0;
};

// Tells one class from another.
struct Class_ID {
  std::uint32_t a = 0, b = 0;

  bool operator==(const Class_ID&) const = default;
};

// Tells the family of a class.
using SClass_ID = std::uint32_t;

// A plug-in may grow or free text that the host made: the two share one C runtime heap.
using CStr = std::string;

// Splits at the last separator, which goes to neither side; the colon of a drive stays with the
// directory. Either result may be null.
inline void SplitPathFile(std::string_view path, CStr* directory, CStr* file) {
  const std::size_t name = path.find_last_of("\\/:") + 1;  // 0 when there is none.
  const bool separated = name > 0 && path[name - 1] != ':';
  if (directory) *directory = path.substr(0, separated ? name - 1 : name);
  if (file) *file = path.substr(name);
}

}  // namespace host
