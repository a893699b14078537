// NiObject, the root of every block class, and the bases that derive a class from it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "nif/core/block_type.h"
#include "nif/core/index_map.h"
#include "nif/core/version.h"

namespace nif {

class FieldWalk;
class NiObject;
template <class T>
class BlockRef;

// The block indices of a file's links, from when they are read until they are resolved.
using LinkQueue = std::deque<std::uint32_t>;

// The index of each block in the file being written.
using BlockIndexMap = IndexMap<NiObject>;

// Blocks live on the heap and are owned by BlockRefs. Counts are not locked, so blocks that are
// linked belong to one thread at a time.
class NiObject {
 public:
  NiObject() = default;
  NiObject(const NiObject&) = delete;
  NiObject& operator=(const NiObject&) = delete;
  virtual ~NiObject();

  static constexpr const BlockType& StaticType() { return kType; }
  virtual const BlockType& TypeOf() const = 0;

  bool IsExactly(const BlockType& type) const { return TypeOf().IsSame(type); }
  bool IsExactly(const NiObject& other) const { return IsExactly(other.TypeOf()); }
  bool IsKindOf(const BlockType& type) const { return TypeOf().DerivesFrom(type); }
  bool IsKindOf(const NiObject& other) const { return IsKindOf(other.TypeOf()); }

  void AcquireRef() { ++ref_count_; }
  void ReleaseRef() {
    if (--ref_count_ == 0) Destroy();
  }

  // The five walks over the field list.
  void ReadFields(std::istream& in, LinkQueue& links, NifVersion version,
                  std::uint32_t user_version);
  void WriteFields(std::ostream& out, const BlockIndexMap& indices, NifVersion version,
                   std::uint32_t user_version) const;
  void ResolveLinks(const std::vector<BlockRef<NiObject>>& blocks, LinkQueue& links,
                    NifVersion version, std::uint32_t user_version);
  std::string DumpText(bool verbose) const;
  std::vector<BlockRef<NiObject>> ListRefs() const;

  // The address and the class, and for a named block its name.
  virtual std::string IdText() const;

  virtual void Reserved8(std::uint32_t /*argument*/) {}
  virtual void Reserved9(std::uint32_t /*argument*/) {}

 protected:
  // Shows `walk` the fields of every class from here down to the block's own.
  virtual void WalkFields(FieldWalk& /*walk*/) {}

 private:
  friend class FieldWalk;
  template <class T>
  friend class WeakLink;

  static constexpr BlockType kType{"NiObject", nullptr};

  // Without the lists.
  virtual std::size_t SizeInMemory() const = 0;

  void Destroy();

  // The cell through which all weak links see this block; made when the first one asks.
  const std::shared_ptr<NiObject*>& Anchor();

  std::shared_ptr<NiObject*> anchor_;
  NiObject* next_to_destroy_ = nullptr;
  std::int32_t ref_count_ = 0;
};

// Lets a string literal be a template argument.
template <std::size_t N>
struct ClassName {
  constexpr ClassName(const char (&literal)[N]) { std::copy_n(literal, N, text); }
  char text[N]{};
};

// The base of a class that no file names. It supplies the type record, and walks the fields of
// Parent and then those that Self lists in its own `Fields`.
template <class Self, class Parent, ClassName kName>
class AbstractBlock : public Parent {
 public:
  static constexpr const BlockType& StaticType() { return kType; }

  // Hides the list of Parent, which would otherwise be walked twice for a class without fields.
  void Fields(FieldWalk& /*f*/) {}

 protected:
  void WalkFields(FieldWalk& walk) override {
    Parent::WalkFields(walk);
    static_cast<Self*>(this)->Fields(walk);
  }

 private:
  static constexpr BlockType kType{kName.text, &Parent::StaticType()};
};

// The base of a class that can be created.
template <class Self, class Parent, ClassName kName>
class Block : public AbstractBlock<Self, Parent, kName> {
 public:
  const BlockType& TypeOf() const override { return Block::StaticType(); }

 private:
  std::size_t SizeInMemory() const override { return sizeof(Self); }
};

// A new block with a count of 0, for a BlockRef to take.
template <class C>
C* MakeBlock() {
  return new C;
}

}  // namespace nif
