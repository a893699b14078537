// The run-time type record that every block class has exactly one of.
#pragma once

#include <string>
#include <string_view>

namespace nif {

// Two records are the same type only if they are the same object. They are constants, complete
// before any code runs.
class BlockType {
 public:
  // `name` must outlive the record.
  constexpr BlockType(std::string_view name, const BlockType* parent)
      : name_(name), parent_(parent) {}
  BlockType(const BlockType&) = delete;
  BlockType& operator=(const BlockType&) = delete;

  std::string Name() const { return std::string(name_); }
  constexpr std::string_view NameView() const { return name_; }

  constexpr bool IsSame(const BlockType& other) const { return this == &other; }

  bool DerivesFrom(const BlockType& other) const {
    const BlockType* type = this;
    while (type != nullptr && !type->IsSame(other)) type = type->parent_;
    return type != nullptr;
  }

 private:
  std::string_view name_;
  const BlockType* parent_;
};

}  // namespace nif
