/*
 * Starts the walks over a block's field list and holds the parts of them that need no template.
 * Each entry point makes a short-lived walk, sets just the pointers its mode uses and lets the
 * block list its fields. Reading queues the index of every link it meets, and resolving takes them
 * from the front, so blocks must be resolved in the order they were read and with the same file
 * version.
 */
#include "nif/core/field_walk.h"

#include <stdexcept>
#include <string>

namespace nif {
namespace {

std::string Quoted(std::string_view label) { return '"' + std::string(label) + '"'; }

}  // namespace

void FieldWalk::Read(NiObject& block, Reader& reader, LinkQueue& links, FileVersion file) {
  reader.Claim(block.SizeInMemory());
  FieldWalk walk(block, Mode::kRead, file);
  walk.reader_ = &reader;
  walk.links_ = &links;
  walk.Run();
}

void FieldWalk::Write(const NiObject& block, Writer& writer, const BlockIndexMap& indices,
                      FileVersion file) {
  writer.Claim(block.SizeInMemory());
  FieldWalk walk(block, Mode::kWrite, file);
  walk.writer_ = &writer;
  walk.indices_ = &indices;
  walk.Run();
}

void FieldWalk::Resolve(NiObject& block, std::span<const BlockRef<NiObject>> blocks,
                        LinkQueue& links, FileVersion file) {
  FieldWalk walk(block, Mode::kResolve, file);
  walk.blocks_ = blocks;
  walk.links_ = &links;
  walk.Run();
}

void FieldWalk::Dump(const NiObject& block, TextDump& dump) {
  // No version is passed, and none is consulted: outside the file walks, Covers and CoversUser
  // accept everything.
  FieldWalk walk(block, Mode::kDump);
  walk.dump_ = &dump;
  walk.Run();
}

void FieldWalk::AppendRefs(const NiObject& block, std::vector<NiObject*>& refs) {
  FieldWalk walk(block, Mode::kList);
  walk.refs_ = &refs;
  walk.Run();
}

void FieldWalk::DropRefs(NiObject& block) { FieldWalk(block, Mode::kDrop).Run(); }

// The count was narrowed to its stored type, so the limit is tested first. With 300 entries under
// an 8-bit count the message names the limit of 255, not the 44 left by narrowing; 5 entries under
// a shared count of 3 are told that it is 3.
void FieldWalk::Refuse(std::string_view label, std::size_t size, const ListCount& count) const {
  const std::string problem = size > count.limit ? " holds at most " + std::to_string(count.limit)
                                                 : " is " + std::to_string(count.value);
  throw std::runtime_error(
      "Cannot write " + block_.TypeOf().Name() + ": " + (label.empty() ? "a list" : Quoted(label)) +
      " has " + std::to_string(size) + " entries, but " + Quoted(count.label) + problem + ".");
}

void FieldWalk::TransferIndex(const NiObject* target) {
  // Reading ignores `target`: the link keeps what it held until Resolve replaces it.
  if (Reading()) return links_->push_back(reader_->Read<std::uint32_t>());
  writer_->Write(target != nullptr ? indices_->IndexOf(target) : kNoIndex);
}

FieldWalk::NextLink FieldWalk::TakeLink(const BlockType& type) {
  if (links_->empty()) {
    throw std::runtime_error("Trying to pop a link from empty stack. This is probably a bug.");
  }
  const std::uint32_t index = links_->front();
  NiObject* target = index < blocks_.size() ? blocks_[index].Get() : nullptr;
  // Null has two meanings here. With 10 blocks, index 12 finds nothing and doesn't fit, while
  // kNoIndex finds nothing and is a proper empty link. A refused index stays at the front of the
  // queue.
  if (index != kNoIndex && (target == nullptr || !target->IsKindOf(type))) return {nullptr, false};
  links_->pop_front();
  return {target, true};
}

void FieldWalk::RefuseCast() {
  throw std::runtime_error(
      "Link could not be cast to required type during file read. This NIF file may be invalid or "
      "improperly understood.");
}

}  // namespace nif
