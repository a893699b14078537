// What the library's tests share.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nif/nif.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "nif/core/field_walk.h"

namespace nif {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline constexpr std::uint32_t kNull = kNoIndex;

template <class T>
BlockRef<T> New() {
  return MakeBlock<T>();
}

template <class T = NiNode>
BlockRef<T> Named(const std::string& name, NiNode* parent = nullptr) {
  BlockRef<T> object = New<T>();
  object->AssignName(name);
  if (parent != nullptr) parent->AppendChild(object);
  return object;
}

// Matches a call that throws a runtime error with such a message.
inline auto Refuses(const testing::Matcher<std::string>& message) {
  return testing::ThrowsMessage<std::runtime_error>(message);
}

// The values as they lie in memory, and texts without their end.
template <class... Values>
std::string Bytes(const Values&... values) {
  std::string bytes;
  const auto append = [&]<class T>(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      bytes += value;
    } else {
      bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
    }
  };
  (append(values), ...);
  return bytes;
}

inline std::string Sized(std::string_view text) {
  return Bytes(static_cast<std::uint32_t>(text.size()), text);
}

// Blocks that are freed even if they hold each other.
struct Blocks : std::vector<BlockRef<NiObject>> {
  ~Blocks() {
    for (NiObject* block : *this) FieldWalk::DropRefs(*block);
  }

  template <class T>
  BlockRef<T> As(std::size_t index) const {
    return BlockCast<T>(at(index));
  }
};

inline std::string Write(const BlockRef<NiObject>& root, NifVersion version = k20_0_0_5,
                         std::uint32_t user_version = 0) {
  std::ostringstream out;
  WriteBlockTreeToStream(out, root, version, user_version);
  return out.str();
}

inline Blocks Read(const std::string& bytes) {
  std::istringstream in(bytes);
  return {ReadBlockListFromStream(in)};
}

// The fields of one block, with every link null.
inline std::string FieldBytes(const NiObject& block, NifVersion version = k20_0_0_5) {
  std::ostringstream out;
  block.WriteFields(out, {}, version, 0);
  return out.str();
}

// Links `block` as a file would, which can make what the operations of its class refuse to.
inline void Relink(NiObject& block, const std::vector<BlockRef<NiObject>>& targets,
                   LinkQueue links) {
  block.ResolveLinks(targets, links, k20_0_0_5, 0);
}

// A file of one block.
inline std::string FileOf(std::string_view type, const std::string& fields, NifVersion version) {
  FileHeader header;
  header.version = version;
  header.block_types.emplace_back(type);
  header.block_type_index = {0};
  std::ostringstream out;
  header.WriteFields(out);
  if (version <= k10_1_0_0) out << (version < k5_0_0_1 ? Sized(type) : Bytes(0));
  return out.str() + fields + Bytes(1, 0);
}

inline std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A test with a directory of its own.
class InDirectory : public testing::Test {
 protected:
  InDirectory() {
    std::string name = testing::TempDir() + "nif-XXXXXX";
    directory_ = mkdtemp(name.data());
  }
  ~InDirectory() override { std::filesystem::remove_all(directory_); }

  std::filesystem::path Put(const std::string& name, const std::string& contents) const {
    std::ofstream(directory_ / name, std::ios::binary) << contents;
    return directory_ / name;
  }

  std::filesystem::path directory_;
};

}  // namespace nif
