// The failures of an export that have a message of our own.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "host/sdk/node.h"

namespace exporter {

inline constexpr char kUnknownError[] = "Unknown error.";

// The file counts the vertices, strip points and triangles of a shape in 16 bits.
inline void CheckCount(host::INode& node, std::size_t count, const char* what) {
  constexpr std::size_t kMaxCount = 65535;
  if (count <= kMaxCount) return;
  throw std::runtime_error(std::string("Node \"") + node.GetName() + "\" needs more than " +
                           std::to_string(kMaxCount) + " " + what + " in one shape.");
}

}  // namespace exporter
