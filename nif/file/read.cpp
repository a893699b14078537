/*
 * Reads a whole stream into a list of blocks and finds the root of the tree among them. FileReader
 * takes in the header when it is constructed; Read then makes and fills the blocks in file order,
 * checks the footer, and only then resolves the links, since a link may name a block that comes
 * later. Bind poses come last, because they need the linked nodes. Until Read succeeds, the reader
 * owns the blocks and its destructor takes them apart.
 */
#include "nif/file/read.h"

#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "nif/core/field_walk.h"
#include "nif/core/graph.h"
#include "nif/file/factory.h"
#include "nif/file/header.h"
#include "nif/scene/bind_pose.h"
#include "nif/scene/skin.h"

namespace nif {
namespace {

// "NiNode" just reaches the lower bound. The bounds apply only to names that stand before a block;
// a header's table may hold longer ones, such as NiBSplineCompTransformInterpolator with 34
// characters.
constexpr std::uint32_t kShortestTypeName = 6;
constexpr std::uint32_t kLongestTypeName = 30;

BlockCreator CreatorOf(const std::string& type_name) {
  const BlockCreatorMap& creators = RegisterBlockCreators();
  const auto found = creators.find(type_name);
  if (found == creators.end()) {
    // Reading cannot go on without the class: the header gives no block sizes by which an unknown
    // block could be skipped.
    throw std::runtime_error("Unknown object type encountered during file read:  " + type_name);
  }
  return found->second;
}

class FileReader {
 public:
  explicit FileReader(std::istream& in) : reader_(in, Reader::Extent::kRestOfStream) {
    header_.ReadFields(in);
    creators_.resize(header_.block_types.size());
  }

  // Blocks are left here only by a failure. Nobody else has them, so no ring may keep them alive.
  ~FileReader() {
    for (NiObject* block : blocks_) FieldWalk::DropRefs(*block);
  }

  std::vector<BlockRef<NiObject>> Read() {
    const FileVersion file{header_.version, header_.user_version};
    LinkQueue links;
    bool has_skins = false;
    // Goes by the indices that were really read. In an old file that list is empty, so nothing is
    // reserved on the strength of num_blocks alone.
    blocks_.reserve(header_.block_type_index.size());
    while (blocks_.size() < header_.num_blocks) {
      const BlockCreator create = ReadBlockPrefix();
      // The block enters the list before its fields are read, so that it has an owner if reading
      // throws. From here on blocks_.size() is one more than its index.
      NiObject& block = *blocks_.emplace_back(create());
      FieldWalk::Read(block, reader_, links, file);
      has_skins |= block.IsKindOf(NiSkinInstance::StaticType());
    }
    ReadFooter();
    ForEachBlock(blocks_,
                 [&](NiObject& block) { FieldWalk::Resolve(block, blocks_, links, file); });
    if (has_skins) RestoreBindPoses();
    // Leaves the member empty, so the destructor does not drop the links of the blocks just handed
    // out.
    return std::exchange(blocks_, {});
  }

 private:
  BlockCreator ReadBlockPrefix() {
    if (!kTypeTableVersions.Contains(header_.version)) return CreatorOf(ReadTypeName());
    if (kCheckValueVersions.Contains(header_.version) && reader_.Read<std::uint32_t>() != 0) {
      FailAtBadPosition("Invalid check value");
    }
    const std::uint16_t type = header_.block_type_index[blocks_.size()];
    if (type >= creators_.size()) {
      throw std::runtime_error("Block " + std::to_string(blocks_.size()) +
                               " is of a type that the file's header does not list.");
    }
    // A name in the table that has no creator therefore matters only if some block uses it.
    if (creators_[type] == nullptr) creators_[type] = CreatorOf(header_.block_types[type]);
    return creators_[type];
  }

  // Nothing else in an old file shows that the block before ended where it should.
  std::string ReadTypeName() {
    const auto length = reader_.Read<std::uint32_t>();
    if (length < kShortestTypeName || length > kLongestTypeName) {
      FailAtBadPosition("Invalid Type Name Length:  " + std::to_string(length));
    }
    std::string name(length, '\0');
    reader_.ReadBytes(name.data(), length);
    if (!name.starts_with("Ni") && !name.starts_with("Ro") && !name.starts_with("Av")) {
      FailAtBadPosition("Invalid Type Name:  " + name);
    }
    return name;
  }

  [[noreturn]] void FailAtBadPosition(const std::string& sign) const {
    std::cout << "ERROR!  Bad object position.  " << sign << "\a\n";
    // A wrong position shows up at the start of a block, so the block to look at is the one before
    // it, the last in the list.
    if (!blocks_.empty()) {
      std::cout << "====[ Object " << std::to_string(blocks_.size() - 1) << " | "
                << blocks_.back()->TypeOf().NameView() << " ]====\n"
                << blocks_.back()->DumpText(false);
    }
    std::cout.flush();
    throw std::runtime_error("Read failue - Bad object position");
  }

  void ReadFooter() {
    for (auto roots = reader_.Read<std::uint32_t>(); roots != 0; --roots)
      reader_.Read<std::uint32_t>();
    if (!reader_.AtEnd()) {
      throw std::runtime_error(
          "End of file not reached.  This NIF may be corrupt or improperly supported.");
    }
  }

  // Has to follow the resolving of links, since it looks for nodes with skins attached.
  void RestoreBindPoses() const {
    std::vector<NiNode*> skeleton_roots;
    for (NiObject* block : blocks_) {
      auto* node = PointerCast<NiNode>(block);
      if (node != nullptr && node->HasAttachedSkins()) skeleton_roots.push_back(node);
    }
    BindPose::Restore(skeleton_roots);
  }

  Reader reader_;
  FileHeader header_;
  std::vector<BlockCreator> creators_;  // By type index; a type is looked up when first used.
  std::vector<BlockRef<NiObject>> blocks_;
};

}  // namespace

std::vector<BlockRef<NiObject>> ReadBlockList(const std::filesystem::path& file_name) {
  std::ifstream in(file_name, std::ios::binary);
  // A file that did not open needs no test here: its first line cannot be read, and ReadHeaderLine
  // throws "Not a NIF file."
  return ReadBlockListFromStream(in);
}

std::vector<BlockRef<NiObject>> ReadBlockListFromStream(std::istream& in) {
  return FileReader(in).Read();
}

BlockRef<NiObject> FindTreeRoot(const std::vector<BlockRef<NiObject>>& blocks) {
  for (NiObject* block : blocks) {
    if (auto* object = PointerCast<NiAVObject>(block)) {
      // The chain runs upward from the object through its parents, so its last entry is the top.
      // An object with no parent is its own root.
      return FollowChain(object, [](const NiAVObject& below) { return below.Parent(); }).back();
    }
  }
  return blocks.empty() ? nullptr : blocks.front();
}

BlockRef<NiObject> ReadBlockTree(const std::filesystem::path& file_name) {
  std::cout << "File name:  " << file_name.string() << '\n';
  return FindTreeRoot(ReadBlockList(file_name));
}

BlockRef<NiObject> ReadBlockTreeFromStream(std::istream& in) {
  return FindTreeRoot(ReadBlockListFromStream(in));
}

}  // namespace nif
