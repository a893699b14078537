// The two ways to point at a block: BlockRef keeps it alive and WeakLink does not.
//
// Both hold the block as an NiObject, so a class can have links to one that is only declared.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "nif/core/object.h"

namespace nif {

inline void AcquireRefIfSet(NiObject* block) {
  if (block != nullptr) block->AcquireRef();
}

inline void ReleaseRefIfSet(NiObject* block) {
  if (block != nullptr) block->ReleaseRef();
}

template <class Derived, class Base>
concept PointsAs = std::is_convertible_v<Derived*, Base*>;

// A counted reference. It converts to a plain pointer, and compares and orders as one.
template <class T>
class BlockRef {
 public:
  BlockRef() = default;
  BlockRef(T* block) : block_(block) { AcquireRefIfSet(block_); }
  BlockRef(const BlockRef& other) : block_(other.block_) { AcquireRefIfSet(block_); }
  BlockRef(BlockRef&& other) noexcept { Swap(other); }
  template <PointsAs<T> Derived>
  BlockRef(const BlockRef<Derived>& other) : BlockRef(other.Get()) {}
  ~BlockRef() { ReleaseRefIfSet(block_); }

  // Takes the new block before it lets go of the old, which may be all that holds the new one.
  BlockRef& operator=(BlockRef other) noexcept {
    Swap(other);
    return *this;
  }

  void Swap(BlockRef& other) noexcept { std::swap(block_, other.block_); }

  NiObject* AsObject() const { return block_; }
  T* Get() const { return static_cast<T*>(block_); }
  T* operator->() const { return Get(); }
  operator T*() const { return Get(); }
  explicit operator bool() const { return block_ != nullptr; }

 private:
  NiObject* block_ = nullptr;
};

// A back pointer. It counts nothing, and reads as null once its target is gone.
template <class T>
class WeakLink {
 public:
  WeakLink() = default;
  WeakLink(T* block) {
    if (NiObject* object = block) anchor_ = object->Anchor();
  }
  template <PointsAs<T> Derived>
  WeakLink(const BlockRef<Derived>& block) : WeakLink(block.Get()) {}

  NiObject* AsObject() const { return anchor_ ? *anchor_ : nullptr; }
  T* Get() const { return static_cast<T*>(AsObject()); }
  T* operator->() const { return Get(); }
  operator T*() const { return Get(); }

 private:
  std::shared_ptr<NiObject*> anchor_;
};

template <class T>
BlockRef<T> UncheckedCast(NiObject* block) {
  return static_cast<T*>(block);
}

// Null unless `block` is a T or of a class below it.
template <class T>
T* PointerCast(NiObject* block) {
  return block != nullptr && block->IsKindOf(T::StaticType()) ? static_cast<T*>(block) : nullptr;
}

template <class T>
BlockRef<T> BlockCast(NiObject* block) {
  return PointerCast<T>(block);
}

}  // namespace nif
