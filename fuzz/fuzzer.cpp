// Holds the library to its promise: whatever the bytes, reading gives blocks or a runtime error,
// and the blocks can be dumped, searched, written and destroyed, in bounded memory.
#include <nif/nif.h>
#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "nif/core/field_walk.h"

namespace nif {
namespace {

using Blocks = std::vector<BlockRef<NiObject>>;

// One of each stretch in which some class has another layout.
constexpr std::array kVersions{k4_0_0_2,  k4_1_0_12, k4_2_1_0,      k4_2_2_0,  k5_0_0_1,
                               k10_0_1_0, k10_0_1_2, k10_0_1_2 + 1, k10_1_0_0, k10_1_0_106,
                               k10_2_0_0, k20_0_0_4, k20_0_0_5};

void Require(bool condition, const char* promise) {
  if (condition) return;
  std::cerr << "Broken promise: " << promise << '\n';
  std::abort();
}

// This thread's heap, counted from the start of the input.
thread_local std::int64_t heap_in_use = 0;
thread_local std::int64_t heap_peak = 0;

void OnAllocate(const volatile void* /*memory*/, std::size_t size) {
  heap_in_use += static_cast<std::int64_t>(size);
  heap_peak = std::max(heap_peak, heap_in_use);
}

void OnFree(const volatile void* memory) {
  heap_in_use -= static_cast<std::int64_t>(__sanitizer_get_allocated_size(memory));
}

// True unless `operation` refuses. Any other exception ends the run.
template <class Operation>
bool Succeeds(Operation operation) {
  try {
    operation();
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

// Watches blocks without holding them, and in the end frees those that hold each other.
class RingBreaker {
 public:
  explicit RingBreaker(const Blocks& blocks) : blocks_(blocks.begin(), blocks.end()) {}
  ~RingBreaker() {
    for (NiObject* block : Survivors()) FieldWalk::DropRefs(*block);
  }

  Blocks Survivors() const {
    Blocks alive;
    for (NiObject* block : blocks_) {
      if (block != nullptr) alive.emplace_back(block);
    }
    return alive;
  }

 private:
  std::vector<WeakLink<NiObject>> blocks_;
};

Blocks Read(const std::string& bytes) {
  std::istringstream in(bytes);
  return ReadBlockListFromStream(in);
}

// A dump repeats a block's name for each link to it, so only its own length bounds its memory.
void Dump(const Blocks& blocks, bool verbose) {
  const std::int64_t peak = heap_peak;
  for (const NiObject* block : blocks) block->DumpText(verbose);
  heap_peak = peak;
}

void Inspect(NiObject* block) {
  block->ListRefs();
  if (const auto* named = PointerCast<NiObjectNET>(block)) {
    named->FetchExtraData();
    named->FetchControllers();
  }
  if (const auto* object = PointerCast<NiAVObject>(block)) object->FetchWorldTransform();
  if (const auto* mesh = PointerCast<NiTriBasedGeomData>(block)) mesh->TriangleList();
  if (const auto* skin = PointerCast<NiSkinInstance>(block)) skin->FetchBones();
  if (const auto* image = PointerCast<NiPixelData>(block)) Succeeds([&] { image->GetColors(); });
}

void Search(const BlockRef<NiObject>& root) {
  FindFirstOfType(root, NiCamera::StaticType());
  FindAllOfType(root, NiNode::StaticType());
  std::map<std::string, BlockRef<NiAVObject>> nodes;
  MapNodesByName(nodes, BlockCast<NiNode>(root));
}

// The one thing written here that the reader refuses on purpose.
bool FailsTheNameTest(const TypeIndexMap& types, NifVersion version) {
  return !kTypeTableVersions.Contains(version) &&
         std::any_of(types.Keys().begin(), types.Keys().end(), [](const BlockType* type) {
           const std::string name = type->Name();
           return name.size() > 30 ||
                  !(name.starts_with("Ni") || name.starts_with("Ro") || name.starts_with("Av"));
         });
}

void WriteAndReadBack(const BlockRef<NiObject>& root, FileVersion file) {
  std::ostringstream out;
  if (!Succeeds([&] { WriteBlockTreeToStream(out, root, file.version, file.user_version); }))
    return;
  TypeIndexMap types;
  BlockIndexMap indices;
  NumberBlocks(root, types, indices);
  if (FailsTheNameTest(types, file.version)) return;

  const Blocks blocks = Read(out.str());
  const RingBreaker rings(blocks);
  const auto same_class = [](const NiObject* a, const NiObject* b) { return a->IsExactly(*b); };
  Require(std::equal(blocks.begin(), blocks.end(), indices.Keys().begin(), indices.Keys().end(),
                     same_class),
          "what is written reads back");
}

void Rearrange(NiObject* block) {
  if (auto* node = PointerCast<NiNode>(block)) Succeeds([&] { node->RestoreBindPose(); });
  if (auto* skin = PointerCast<NiSkinInstance>(block)) skin->Unbind();
  if (auto* named = PointerCast<NiObjectNET>(block)) {
    named->ConvertExtraData(k4_0_0_2);
    if (const auto all = named->FetchExtraData(); !all.empty()) named->RemoveExtraData(all.back());
    named->ConvertExtraData(k20_0_0_5);
    if (const auto all = named->FetchControllers(); !all.empty()) named->RemoveController(all[0]);
    named->ClearControllers();
  }
}

void Exercise(const std::string& bytes) {
  Blocks blocks;
  if (!Succeeds([&] { blocks = Read(bytes); }) || blocks.empty()) return;
  const RingBreaker rings(blocks);
  FileHeader header;
  std::istringstream in(bytes);
  header.ReadFields(in);

  // The length makes the choices, so that the fuzzer can vary them in an input that is still a
  // file.
  Dump(blocks, bytes.size() % 2 == 0);
  WriteAndReadBack(blocks.front(), {header.version, header.user_version});

  const BlockRef<NiObject> root = FindTreeRoot(blocks);
  const std::size_t count = blocks.size();
  blocks.clear();
  blocks = rings.Survivors();
  if (blocks.size() != count) Dump(blocks, false);
  for (NiObject* block : blocks) Inspect(block);
  Search(root);
  WriteAndReadBack(root, {kVersions[bytes.size() % kVersions.size()], 11});

  MergeTrees(BlockCast<NiNode>(FindFirstOfType(root, NiNode::StaticType())),
             BlockCast<NiAVObject>(blocks.back()));
  MergeTrees(MakeBlock<NiNode>(), BlockCast<NiAVObject>(root));
  for (NiObject* block : blocks) Rearrange(block);
}

}  // namespace
}  // namespace nif

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  std::cout.rdbuf(nullptr);  // The reader describes bad blocks there.
  nif::Require(__sanitizer_install_malloc_and_free_hooks(nif::OnAllocate, nif::OnFree) != 0,
               "memory is measured");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nif::heap_in_use = nif::heap_peak = 0;
  nif::Exercise({data, data + size});
  nif::Require(nif::heap_peak < (64 << 20) + 100 * static_cast<std::int64_t>(size),
               "memory stays under 64 MiB plus 100 times the file");
  return 0;
}
