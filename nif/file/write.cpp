/*
 * Turns a tree of blocks into a NIF file. One walk first numbers the blocks and collects their
 * types, because the header needs both before the first block goes out. The blocks then follow in
 * the order of their numbers, and a footer names the root. Writing to a path and writing to a
 * stream share these steps, but only the former keeps a failure from leaving half a file.
 */
#include "nif/file/write.h"

#include <ostream>
#include <stdexcept>
#include <utility>

#include "nif/core/field_walk.h"
#include "nif/core/graph.h"
#include "nif/file/header.h"
#include "nif/file/whole_file.h"
#include "nif/havok/bodies.h"

namespace nif {
namespace {

// A derived type does not count as its base here, so bhkRigidBodyT has to be named as well.
bool IsRigidBody(const BlockType& type) {
  return type.IsSame(bhkRigidBody::StaticType()) || type.IsSame(bhkRigidBodyT::StaticType());
}

FileHeader MakeHeader(const TypeIndexMap& types, std::vector<std::uint16_t> block_types,
                      FileVersion file) {
  FileHeader header;
  header.version = file.version;
  header.user_version = header.unknown_int_3 = file.user_version;
  header.creator = "Tarnwick";
  header.export_type = header.export_script = "Default";
  // Must keep the order of the type indices, since block_type_index refers to these names by
  // position.
  for (const BlockType* type : types.Keys()) header.block_types.push_back(type->Name());
  header.block_type_index = std::move(block_types);
  return header;
}

// A failure of the stream shows in its state.
void WriteTree(std::ostream& out, const BlockRef<NiObject>& root, FileVersion file) {
  if (!root) throw std::runtime_error("Cannot write a NIF file without a root block.");
  // Blocks must go by the user version that a reader will find.
  if (!kUserVersionVersions.Contains(file.version)) file.user_version = 0;

  TypeIndexMap types;
  BlockIndexMap indices;
  std::vector<std::uint16_t> block_types = NumberBlocks(root, types, indices);
  MakeHeader(types, std::move(block_types), file).WriteFields(out);

  Writer writer(out);
  ForEachBlock(indices.Keys(), [&](const NiObject& block) {
    if (!kTypeTableVersions.Contains(file.version)) writer.Write(block.TypeOf().NameView());
    if (kCheckValueVersions.Contains(file.version)) writer.Write(std::uint32_t{0});
    FieldWalk::Write(block, writer, indices, file);
  });
  // The root is looked up because it need not be block 0: a rigid body as root comes after its
  // shape.
  writer.WriteList(std::vector<std::uint32_t>{1, indices.IndexOf(root)});  // The footer: one root.
  if (!writer.BacksItsClaims()) {
    throw std::runtime_error(
        "Cannot write this many list entries that take no bytes at this version: the file would "
        "not be read back.");
  }
  writer.Flush();
}

}  // namespace

std::vector<std::uint16_t> NumberBlocks(const BlockRef<NiObject>& root, TypeIndexMap& types,
                                        BlockIndexMap& indices) {
  std::vector<std::uint16_t> block_types;
  const auto note = [&](const BlockType& type) {
    block_types.push_back(static_cast<std::uint16_t>(types.IndexOf(&type)));
  };
  BlockIndexMap bodies_entered;
  const auto enter = [&](NiObject& block, std::vector<NiObject*>& onward) {
    const BlockType& type = block.TypeOf();
    const bool is_body = IsRigidBody(type);
    // A body has no number until it is left, so bodies_entered is what stops a ring that leads
    // back to it.
    const bool is_new =
        is_body ? !indices.Contains(&block) && bodies_entered.Add(&block) : indices.Add(&block);
    if (!is_new) return false;
    // Types are numbered on entry, even those of bodies. For a body with one sphere the types are
    // body 0, sphere 1, but the blocks are sphere 0, body 1, so the result is 1, 0.
    types.Add(&type);
    if (!is_body) note(type);
    FieldWalk::AppendRefs(block, onward);
    // True asks for the call of leave, which numbers the body.
    return is_body;
  };
  const auto leave = [&](NiObject& body) {
    indices.Add(&body);
    note(body.TypeOf());
  };
  if (root) WalkDepthFirst(*root, enter, leave);
  return block_types;
}

void WriteBlockTree(const std::filesystem::path& file_name, const BlockRef<NiObject>& root,
                    NifVersion version, std::uint32_t user_version) {
  WriteWholeOrNothing(file_name, [&](std::ostream& out) {
    WriteTree(out, root, {version, user_version});
  });
}

void WriteBlockTreeToStream(std::ostream& out, const BlockRef<NiObject>& root, NifVersion version,
                            std::uint32_t user_version) {
  WriteTree(out, root, {version, user_version});
  // Bytes sent before a failure stay in the stream.
  if (!out.flush()) throw std::runtime_error("Cannot write the NIF file: the stream failed.");
}

}  // namespace nif
