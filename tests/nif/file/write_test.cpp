/*
 * Checks the order in which blocks are numbered, the refusal of lists that their counts can't
 * express, and what a write leaves on disk when it succeeds or fails. Blocks are built in memory,
 * and the tests then look at the bytes, read them back or match the error. Changed makes a block
 * with one thing altered, mostly to provoke a refusal. The WriteFile tests work on real paths,
 * where counting the directory's entries shows whether a failed write left anything behind.
 */
#include <sys/resource.h>

#include <csignal>
#include <functional>

#include "tests/nif/support.h"

namespace nif {
namespace {

namespace fs = std::filesystem;

template <class T>
std::vector<std::string> Names(const std::vector<const T*>& keys) {
  std::vector<std::string> names;
  for (const T* key : keys) {
    // The types are keyed by BlockType, which has a name itself, and the indices by block, whose
    // name comes from its type.
    if constexpr (std::is_same_v<T, BlockType>) {
      names.push_back(key->Name());
    } else {
      names.push_back(key->TypeOf().Name());
    }
  }
  return names;
}

// A body that holds a shape and a constraint.
BlockRef<bhkRigidBody> Body(const BlockRef<NiObject>& shape, const BlockRef<NiObject>& constraint) {
  auto body = New<bhkRigidBody>();
  std::string fields = FieldBytes(*body);
  // A new body has no constraints. The four bytes replaced are their count, which becomes 1 and is
  // followed by one link; the last four bytes of the body stay as they were.
  std::istringstream in(fields.replace(fields.size() - 8, 4, Bytes(1, 0)));
  LinkQueue ignored;
  body->ReadFields(in, ignored, k20_0_0_5, 0);
  // The links that were read went into a queue that is dropped, so they are set here: the shape is
  // block 0 of the list and the constraint block 1.
  Relink(*body, {shape, constraint}, {0, 1});
  return body;
}

TEST(Write, NumbersDepthFirstButABodyAfterWhatItHolds) {
  const auto root = New<NiNode>();
  const auto shared = New<NiTriShapeData>();
  Named<NiTriShape>("first", root)->AssignData(shared);
  Named<NiTriShape>("second", root)->AssignData(shared);
  const auto collision = New<bhkCollisionObject>();
  collision->AssignBody(Body(New<bhkBoxShape>(), New<bhkHingeConstraint>()));
  root->AssignCollisionObject(collision);

  TypeIndexMap types;
  BlockIndexMap indices;
  NumberBlocks(root, types, indices);
  // The body comes after its shape and its constraint, while other blocks precede what they hold.
  // The shared data gets one number, under the first shape that leads to it.
  EXPECT_THAT(Names(indices.Keys()),
              ElementsAre("NiNode", "bhkCollisionObject", "bhkBoxShape", "bhkHingeConstraint",
                          "bhkRigidBody", "NiTriShape", "NiTriShapeData", "NiTriShape"));
  // Types are numbered as the walk meets them, so here the body's type precedes those of the
  // blocks it holds.
  EXPECT_THAT(Names(types.Keys()),
              ElementsAre("NiNode", "bhkCollisionObject", "bhkRigidBody", "bhkBoxShape",
                          "bhkHingeConstraint", "NiTriShape", "NiTriShapeData"));
}

TEST(Write, ABodyThatReachesItselfIsWrittenOnceAndTheFooterNamesIt) {
  const auto shape = New<bhkListShape>();
  const auto constraint = New<bhkMalleableConstraint>();
  // The shape and the constraint both lead back to the body. Blocks holds it because references in
  // a ring would keep each other alive.
  const Blocks ring{{Body(shape, constraint)}};
  shape->sub_shapes = {ring.As<bhkShape>(0)};
  constraint->unknown_link_1 = ring[0];

  const std::string file = Write(ring[0]);
  // The footer lists one root, block 2, because the shape and the constraint are numbered 0 and 1
  // ahead of the body.
  EXPECT_THAT(file, testing::EndsWith(Bytes(1, 2)));
  const Blocks blocks = Read(file);
  ASSERT_EQ(blocks.size(), 3);
  EXPECT_THAT(blocks[2]->ListRefs(), ElementsAre(blocks[0], blocks[1]));
}

TEST(Write, AWeakLinkOutOfTheTreeOrToADeadBlockIsNull) {
  const auto controller = New<NiTransformController>();
  const std::string without_target = Write(controller);
  BlockRef<NiNode> target = New<NiNode>();
  controller->AssignTarget(target);
  EXPECT_EQ(Write(controller), without_target);
  // The controller's link does not keep its target alive, so this destroys the node and the link
  // must then be written as null.
  target = nullptr;
  EXPECT_EQ(Write(controller), without_target);
}

// A new T with three vertices, where it has any, after `change`.
template <class T>
BlockRef<NiObject> Changed(const std::function<void(T&)>& change) {
  const auto block = New<T>();
  if constexpr (std::is_base_of_v<NiTriBasedGeomData, T>)
    block->AssignVertices(std::vector<Vec3f>(3));
  change(*block);
  return block;
}

TEST(Write, RefusesAListThatDoesNotFitItsCount) {
  // One more than a 16-bit count can hold.
  constexpr std::size_t kTooMany = 65536;
  // The error must name the block's type and the field. In the case with 64 UV sets the vertices
  // are removed, so that the empty sets agree with their count and only the number of sets is
  // wrong.
  const std::pair<BlockRef<NiObject>, const char*> cases[] = {
      {Changed<NiTriShapeData>([](auto& b) { b.AssignVertices(std::vector<Vec3f>(kTooMany)); }),
       R"("Vertices" has 65536 entries, but "Num Vertices" holds at most 65535.)"},
      {Changed<NiTriShapeData>([](auto& b) { b.ResizeUVSets(1); }),
       R"("UV Sets" has 0 entries, but "Num Vertices" is 3.)"},
      {Changed<NiTriShapeData>([](auto& b) { b.AssignVertices({}), b.ResizeUVSets(64); }),
       R"("Num UV Sets 2" holds at most 63.)"},
      {Changed<NiTriStripsData>([](auto& b) { b.ResizeStrips(kTooMany); }), "Num Strips"},
      {Changed<NiTriStripsData>([](auto& b) {
         b.ResizeStrips(1), b.AssignStrip(0, std::vector<std::uint16_t>(kTooMany));
       }),
       "Strip Lengths"},
      {Changed<NiVertWeightsExtraData>(
           [](auto& b) { b.AssignWeights(std::vector<float>(kTooMany)); }),
       "Weight"},
      {Changed<NiSkinPartition>(
           [](auto& b) { b.partitions.resize(1), b.partitions[0].triangles.resize(kTooMany); }),
       "Num Triangles"},
      {Changed<NiSkinPartition>([](auto& b) {
         // One count serves all the rows of weights in a partition, so rows of 2 and 1 can't both
         // be written. The map has two entries to match the two rows.
         SkinPartitionBlock& partition = b.partitions.emplace_back();
         partition.has_vertex_map = partition.has_vertex_weights = true;
         partition.vertex_map = {0, 1};
         partition.vertex_weights = {{1, 0}, {1}};
       }),
       "Num Weights Per Vertex"},
      {Changed<bhkPackedNiTriStripsShape>([](auto& b) { b.subparts.resize(kTooMany); }),
       "Subparts"},
      {Changed<NiMultiTargetTransformController>([](auto& b) { b.extra_targets.resize(kTooMany); }),
       "Extra Targets"},
      {Changed<NiParticleSystemController>([](auto& b) { b.particles.resize(kTooMany); }),
       "Num Particles"},
      {Changed<NiParticlesData>([](auto& b) { b.has_sizes = true; }), "Sizes"},
      {Changed<NiPSysData>([](auto& b) { b.unknown_bytes_alt.resize(4); }), "Unknown Bytes Alt"},
  };
  for (const auto& [block, field] : cases) {
    // The block is copied into a capture with a name of its own, since a lambda in C++17 can't
    // capture a structured binding.
    EXPECT_THAT([root = block] { Write(root); },
                Refuses(AllOf(HasSubstr(block->TypeOf().Name()), HasSubstr(field))));
  }
}

TEST(Write, DoesNotCheckAListThatTheVersionLeavesOut) {
  const auto data = Changed<NiPSysData>([](auto& b) { b.unknown_floats_4.resize(3); });
  EXPECT_EQ(Read(Write(data, k10_2_0_0)).size(), 1);
  EXPECT_THROW(Write(data, k20_0_0_4), std::runtime_error);
}

TEST(Write, RefusesJustWhatReadingWouldTakeForAFalseCount) {
  // Morphs in this layout take no bytes, so the reader can't tell a false count by running out of
  // input and has to set a limit of its own.
  const auto file_of = [](std::uint32_t morphs) {
    return FileOf("NiMorphData", Bytes(morphs, 0, '\0'), k10_1_0_0);
  };
  const auto tree_of = [](std::uint32_t morphs) {
    return Changed<NiMorphData>([=](auto& b) { b.AssignMorphCount(morphs); });
  };
  std::uint32_t most = 0;
  // Finds the largest count that reading accepts by trying steps of 131072, 65536 and so on down
  // to 1, and keeping those that pass. This works for limits up to 262143, as long as every
  // smaller count is accepted too.
  for (std::uint32_t step = 1 << 17; step != 0; step /= 2) {
    if (!testing::Value([&] { Read(file_of(most + step)); }, Refuses(testing::_))) most += step;
  }
  // The writer must stop at exactly the reader's limit, so a change to one of them needs the same
  // change to the other.
  EXPECT_EQ(Write(tree_of(most), k10_1_0_0), file_of(most));
  EXPECT_THAT([&] { Write(tree_of(most + 1), k10_1_0_0); }, Refuses(HasSubstr("not be read back")));
}

TEST(Write, RefusesAnEmptyRootAndAFailedStream) {
  EXPECT_THAT([] { Write(nullptr); }, Refuses(HasSubstr("root")));
  // A stream without a buffer is in a failed state from the start.
  std::ostream nowhere(nullptr);
  EXPECT_THROW(WriteBlockTreeToStream(nowhere, New<NiNode>(), k20_0_0_5, 0), std::runtime_error);
}

class WriteFile : public InDirectory {
 protected:
  static auto Writing(const fs::path& path, const BlockRef<NiObject>& root = New<NiNode>()) {
    // Copies the path and the root, so the callable can outlive the arguments. Nothing is written
    // until it is called.
    return [=] { WriteBlockTree(path, root, k20_0_0_5, 0); };
  }
  auto FileCount() const { return std::distance(fs::directory_iterator(directory_), {}); }
};

TEST_F(WriteFile, ReplacesTheFileBehindALinkAndKeepsItsPermissions) {
  const fs::path file = Put("old.nif", "old");
  // A new file would commonly be readable by others too, so these permissions show that the old
  // ones were carried over.
  const fs::perms permissions = fs::perms::owner_read | fs::perms::owner_write;
  fs::permissions(file, permissions);
  // The relative target is resolved from the directory of the link.
  fs::create_symlink("old.nif", directory_ / "link.nif");

  Writing(directory_ / "link.nif")();
  EXPECT_EQ(Contents(file), Write(New<NiNode>()));
  EXPECT_EQ(fs::status(file).permissions(), permissions);
  // The file and the link, with no temporary file beside them.
  EXPECT_EQ(FileCount(), 2);
}

TEST_F(WriteFile, NamesTheFileAndTheReason) {
  // The three fail at different points: the directory is missing, the path is itself a directory,
  // and on Linux /dev/full can be opened but fails each write for lack of space.
  const std::pair<fs::path, std::errc> cases[] = {
      {directory_ / "missing" / "a.nif", std::errc::no_such_file_or_directory},
      {directory_, std::errc::is_a_directory},
      {"/dev/full", std::errc::no_space_on_device},
  };
  for (const auto& [path, reason] : cases) {
    EXPECT_THAT(Writing(path), Refuses("Cannot write \"" + path.string() +
                                       "\": " + make_error_code(reason).message()));
  }
}

TEST_F(WriteFile, LeavesTheOldFileAndNoOtherAfterAFailure) {
  const fs::path file = Put("old.nif", "old");
  // Here the block itself is refused, for a UV set that is shorter than its vertices.
  EXPECT_THROW(Writing(file, Changed<NiTriShapeData>([](auto& b) { b.ResizeUVSets(1); }))(),
               std::runtime_error);

  // As on a disk that fills up part of the way through.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // The header alone is longer than 50 bytes: 39 for the first line, then 4 + 1 + 4 + 4 up to the
  // count of blocks make 52. Only the soft limit is lowered, so it can be raised again.
  const rlimit small{50, usual.rlim_max};
  // By default this signal ends the process. When it is ignored, the write returns an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  // The limit holds for the whole process, including a log that the test output may go to, so the
  // result is checked only after the limit is restored.
  const bool refused = testing::Value(Writing(file), Refuses(HasSubstr("old.nif")));
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_TRUE(refused);

  EXPECT_EQ(Contents(file), "old");
  EXPECT_EQ(FileCount(), 1);
}

}  // namespace

}  // namespace nif
