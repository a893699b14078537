// The text form of every value, and the lines of a dump.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "nif/core/keys.h"
#include "nif/core/links.h"
#include "nif/core/math.h"

namespace nif {

template <class T>
concept Number = std::is_arithmetic_v<T>;
template <class T>
concept Enumeration = std::is_enum_v<T>;

void Print(std::ostream& out, const std::string& value);
void Print(std::ostream& out, const UVCoord& value);
void Print(std::ostream& out, const Triangle& value);
void Print(std::ostream& out, const Vec3f& value);
void Print(std::ostream& out, const ColorRGB& value);
void Print(std::ostream& out, const ColorRGBA& value);
void Print(std::ostream& out, const Quatf& value);
template <std::size_t N>
void Print(std::ostream& out, const FloatTuple<N>& value);
template <std::size_t N>
void Print(std::ostream& out, const SquareMatrix<N>& value);

// The block's IdText, or "NULL".
void Print(std::ostream& out, const NiObject* block);

template <Number T>
void Print(std::ostream& out, T value) {
  out << +value;  // Promoted, so that a byte is a number and not a character.
}

template <Enumeration T>
void Print(std::ostream& out, T value) {
  if (const std::string_view name = NameOf(value); !name.empty()) {
    out << name;
  } else {
    out << "Invalid Value! - " << std::uint32_t{value};
  }
}

template <class T>
void Print(std::ostream& out, const BlockRef<T>& link) {
  Print(out, link.AsObject());
}

template <class T>
void Print(std::ostream& out, const WeakLink<T>& link) {
  out << static_cast<const void*>(link.AsObject());
}

template <class T>
void Print(std::ostream& out, const AnimKey<T>& key) {
  const auto line = [&](const char* label, const auto& value) {
    Print(out << label << ":  ", value);
    out << '\n';
  };
  line("Time", key.time);
  line("Data", key.data);
  line("Forward Tangent", key.forward_tangent);
  line("Backward Tangent", key.backward_tangent);
  line("Bias", key.bias);
  line("Continuity", key.continuity);
}

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;
template <std::size_t N, class T>
inline constexpr bool kIsList<FixedArray<N, T>> = true;

class TextDump {
 public:
  explicit TextDump(bool verbose);

  // One line for a value, and one for each element of a list or of a list of lists.
  template <class T>
  void Add(std::string_view label, const T& value) {
    if constexpr (!kIsList<T>) {
      Print(StartLine(label), value);
      out_ << '\n';
    } else {
      Indent();
      for (std::size_t i = 0; i < value.size(); ++i) {
        // Only an innermost list is ever cut short.
        if (!kIsList<typename T::value_type> && CutsAt(i)) break;
        Add(Subscripted(label, i), value[i]);
      }
      Outdent();
    }
  }

  void Indent() { ++level_; }
  void Outdent() { --level_; }

  std::string TakeText() { return std::move(out_).str(); }

 private:
  static std::string Subscripted(std::string_view label, std::size_t index);
  std::ostream& StartLine(std::string_view label);

  // Whether a list ends before this element; if so, says it in the dump.
  bool CutsAt(std::size_t index);

  std::ostringstream out_;
  bool verbose_;
  int level_ = 1;
};

}  // namespace nif
