// The vocabulary in which a block class lists its fields, and the walks over such a list.
//
//   walk                  versions  conditions  weak links
//   read, write, resolve  yes       yes         yes
//   dump                  no        yes         address
//   list, drop refs       no        no          no
//
// Only reading, resolving and dropping change the block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "nif/core/keys.h"
#include "nif/core/links.h"
#include "nif/core/object.h"
#include "nif/core/print.h"
#include "nif/core/stream.h"
#include "nif/core/version.h"

namespace nif {

struct FileVersion {
  NifVersion version = 0;
  std::uint32_t user_version = 0;
};

// A count field, on its way to the lists that it governs.
struct ListCount {
  std::string_view label;
  std::size_t value = 0;
  std::size_t limit = 0;  // The most that the field can express.

  template <class Stored>
  static ListCount Of(std::string_view label, Stored value) {
    return {label, value, std::numeric_limits<Stored>::max()};
  }
};

class FieldWalk {
 public:
  static void Read(NiObject& block, Reader& reader, LinkQueue& links, FileVersion file);
  static void Write(const NiObject& block, Writer& writer, const BlockIndexMap& indices,
                    FileVersion file);
  static void Resolve(NiObject& block, std::span<const BlockRef<NiObject>> blocks, LinkQueue& links,
                      FileVersion file);
  static void Dump(const NiObject& block, TextDump& dump);
  static void AppendRefs(const NiObject& block, std::vector<NiObject*>& refs);

  // Empties every counted link, which is the only way to free blocks that hold each other.
  static void DropRefs(NiObject& block);

  bool Reading() const { return mode_ == Mode::kRead; }
  bool Resolving() const { return mode_ == Mode::kResolve; }

  // Whether this walk takes in the fields of those versions.
  bool Covers(Versions versions) const { return !HasFile() || versions.Contains(file_.version); }
  bool CoversUser(std::uint32_t user_version) const {
    return !HasFile() || file_.user_version == user_version;
  }

  // A value, a link or a FixedArray.
  template <class T>
  void Field(std::string_view label, T& value) {
    if (mode_ == Mode::kDump) return dump_->Add(label, value);
    Transfer(value);
  }
  template <class T>
  void Field(std::string_view label, T& value, Versions versions) {
    if (Covers(versions)) Field(label, value);
  }

  // A second place in the stream for a member that is dumped and listed at its first.
  template <class T>
  void Again(T& value, Versions versions = {}) {
    if (HasFile() && Covers(versions)) Transfer(value);
  }

  // Fields that depend on the value of another.
  template <class Body>
  void When(bool condition, Body body) {
    if (condition || mode_ == Mode::kList || mode_ == Mode::kDrop) Nested(body);
  }

  // A count field of type Stored. It is `size` in every walk but reading. A size too large for it
  // is refused by the first list that is written under it.
  template <class Stored>
  ListCount Count(std::string_view label, std::size_t size) {
    auto count = static_cast<Stored>(size);
    Field(label, count);
    return ListCount::Of(label, count);
  }

  // A list of values, links or FixedArrays.
  template <class T>
  void List(std::string_view label, std::vector<T>& list, const ListCount& count) {
    if (mode_ == Mode::kDump) return dump_->Add(label, list);
    if constexpr (Plain<T>) {
      if (Reading()) return reader_->ReadList(list, count.value);
      Fit(label, list, count);
      if (mode_ == Mode::kWrite) writer_->WriteList(list);
    } else {
      Fit(label, list, count);
      for (T& element : list) Transfer(element);
    }
  }

  // A list right behind its own count.
  template <class Stored = std::uint32_t, class T>
  void List(std::string_view count_label, std::string_view label, std::vector<T>& list) {
    List(label, list, Count<Stored>(count_label, list.size()));
  }

  // A flag and, when it is set, a list.
  template <class T>
  void OptionalList(std::string_view flag_label, bool& flag, std::string_view label,
                    std::vector<T>& list, const ListCount& count) {
    Field(flag_label, flag);
    When(flag, [&] { List(label, list, count); });
  }

  // A list of lists of values; `length_of(i)` is the ListCount of row i.
  template <Plain T, class LengthOf>
  void Rows(std::string_view label, std::vector<std::vector<T>>& rows, const ListCount& count,
            LengthOf length_of) {
    if (mode_ == Mode::kDump) return dump_->Add(label, rows);
    if (!HasStream()) return;
    Fit(label, rows, count);
    for (std::size_t i = 0; i < rows.size(); ++i) List(label, rows[i], length_of(i));
  }

  // A list of records, each with a `Fields(FieldWalk&, context...)` of its own.
  template <class Record, class... Context>
  void Records(std::vector<Record>& records, const ListCount& count, const Context&... context) {
    Fit("", records, count);
    Nested([&] {
      for (Record& record : records) record.Fields(*this, context...);
    });
  }

  // A list of records right behind its own count.
  template <class Stored = std::uint32_t, class Record>
  void Records(std::string_view count_label, std::vector<Record>& records) {
    Records(records, Count<Stored>(count_label, records.size()));
  }

  template <class T>
  void Keys(std::string_view label, std::vector<AnimKey<T>>& keys, const ListCount& count,
            KeyInterpolation interpolation) {
    if (mode_ == Mode::kDump) return dump_->Add(label, keys);
    if (!HasStream()) return;
    Fit(label, keys, count);
    for (AnimKey<T>& key : keys) {
      ForEachStoredMember(key, interpolation, [this](auto& member) { this->Transfer(member); });
    }
  }

  // Keys right behind their own count, with no interpolation stored.
  template <class T>
  void LinearKeys(std::string_view count_label, std::string_view label,
                  std::vector<AnimKey<T>>& keys) {
    Keys(label, keys, Count<std::uint32_t>(count_label, keys.size()), LINEAR_KEY);
  }

  template <class T>
  void Track(KeyTrack<T>& track) {
    const ListCount count = Count<std::uint32_t>("Num Keys", track.keys.size());
    When(count.value != 0, [&] { Field("Interpolation", track.interpolation); });
    Keys("Keys", track.keys, count, track.interpolation);
  }

  template <std::size_t N, class T>
  void Tracks(FixedArray<N, KeyTrack<T>>& tracks) {
    Nested([&] {
      for (KeyTrack<T>& track : tracks) Track(track);
    });
  }

 private:
  enum class Mode { kRead, kWrite, kResolve, kDump, kList, kDrop };

  // The walks that are given a constant block leave it as it is.
  FieldWalk(const NiObject& block, Mode mode, FileVersion file = {})
      : block_(const_cast<NiObject&>(block)), mode_(mode), file_(file) {}

  void Run() { block_.WalkFields(*this); }

  bool HasStream() const { return mode_ == Mode::kRead || mode_ == Mode::kWrite; }
  bool HasFile() const { return HasStream() || mode_ == Mode::kResolve; }

  template <class Body>
  void Nested(Body body) {
    if (mode_ == Mode::kDump) dump_->Indent();
    body();
    if (mode_ == Mode::kDump) dump_->Outdent();
  }

  // Reading sizes the list by its count; writing insists that the two agree.
  template <class T>
  void Fit(std::string_view label, std::vector<T>& list, const ListCount& count) {
    if (Reading()) reader_->Resize(list, count.value);
    if (mode_ != Mode::kWrite) return;
    if (list.size() != count.value) Refuse(label, list.size(), count);
    writer_->Claim(list.size() * sizeof(T));
  }
  [[noreturn]] void Refuse(std::string_view label, std::size_t size, const ListCount& count) const;

  template <class T>
  void Transfer(T& value) {
    if (mode_ == Mode::kRead) reader_->Read(value, file_.version);
    if (mode_ == Mode::kWrite) writer_->Write(value, file_.version);
  }

  template <class T>
  void Transfer(BlockRef<T>& link) {
    if (HasFile()) return TransferLink<T>(link);
    if (mode_ == Mode::kDrop) link = nullptr;
    if (mode_ == Mode::kList && link) refs_->push_back(link.AsObject());
  }

  template <class T>
  void Transfer(WeakLink<T>& link) {
    if (HasFile()) TransferLink<T>(link);
  }

  // A link that can't be resolved is emptied before the refusal, so that it keeps no target that
  // the file doesn't give it.
  template <class T, class Link>
  void TransferLink(Link& link) {
    if (HasStream()) return TransferIndex(link.AsObject());
    const NextLink next = TakeLink(T::StaticType());
    link = static_cast<T*>(next.target);
    if (!next.fits) RefuseCast();
  }
  void TransferIndex(const NiObject* target);

  struct NextLink {
    NiObject* target;  // Null for no block, and for one that doesn't fit.
    bool fits;
  };
  // Takes the index at the front of the queue, unless it names no block of class `type`.
  NextLink TakeLink(const BlockType& type);
  [[noreturn]] static void RefuseCast();

  NiObject& block_;
  Mode mode_;
  FileVersion file_;

  // Each walk sets the ones it uses.
  Reader* reader_ = nullptr;
  Writer* writer_ = nullptr;
  LinkQueue* links_ = nullptr;
  const BlockIndexMap* indices_ = nullptr;
  std::span<const BlockRef<NiObject>> blocks_;
  TextDump* dump_ = nullptr;
  std::vector<NiObject*>* refs_ = nullptr;
};

}  // namespace nif
