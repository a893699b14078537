/*
 * Gives the reader damaged, endless, cyclic, very long and very deep input, and checks the error
 * together with what is printed before it. Most files come from Write or FileOf and are then
 * patched at an offset found by searching or counted from the end, so these tests depend on the
 * exact layout of the blocks. Trickle stands in for a stream whose size can't be asked for, and
 * the last test runs the whole library on a small stack.
 */
#include <pthread.h>

#include "tests/nif/support.h"

namespace nif {
namespace {

std::string TwoNodes(NifVersion version) {
  const auto root = Named("root");
  Named("child", root);
  return Write(root, version);
}

// What reading prints before it gives up on a block that is not where it should be.
std::string Complaint(const std::string& file) {
  testing::internal::CaptureStdout();
  // The result is kept and checked only after the capture has ended, because a failure reported
  // during the capture would end up in the captured text.
  const bool refused =
      testing::Value([&] { Read(file); }, Refuses("Read failue - Bad object position"));
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(refused);
  return printed;
}

TEST(Read, DescribesTheBlockBeforeABadPosition) {
  const std::string error = "ERROR!  Bad object position.  ";
  const std::string node = FieldBytes(*New<NiNode>(), k4_0_0_2);
  EXPECT_EQ(Complaint(FileOf("BSXFlags", node, k4_0_0_2)),
            error + "Invalid Type Name:  BSXFlags\a\n");
  EXPECT_EQ(Complaint(FileOf("NiNod", node, k4_0_0_2)), error + "Invalid Type Name Length:  5\a\n");
  EXPECT_THAT(Complaint(FileOf("Ni" + std::string(29, 'x'), node, k4_0_0_2)),
              HasSubstr("Length:  31"));

  std::string file = TwoNodes(k10_1_0_0);
  // This is the last byte of the check value before the second block, which must be zero. The
  // first block has been read by then, so the complaint can dump it.
  file[file.find(Sized("child")) - 1] = 1;
  EXPECT_THAT(Complaint(file),
              testing::StartsWith(
                  error + "Invalid check value\a\n====[ Object 0 | NiNode ]====\n  Name:  root\n"));
}

TEST(Read, RefusesWhatItDoesNotUnderstand) {
  // NiObject is the base class of the blocks, and a file that names it as a block's type is
  // refused like one with an unknown name.
  EXPECT_THAT([] { Read(FileOf("NiObject", "", k20_0_0_5)); },
              Refuses("Unknown object type encountered during file read:  NiObject"));
  EXPECT_THAT(
      [] { Read(TwoNodes(k20_0_0_5) + '\0'); },
      Refuses("End of file not reached.  This NIF may be corrupt or improperly supported."));

  std::string file = TwoNodes(k20_0_0_5);
  // The 16-bit type index of the first block follows the 6 letters of the only type name. Both
  // blocks are nodes, so index 1 lies past the end of the list.
  file[file.find("NiNode") + 6] = 1;
  EXPECT_THAT([&] { Read(file); }, Refuses(HasSubstr("does not list")));
}

// The leak checker is the judge here.
TEST(Read, FreesRingsWhenItFails) {
  const Blocks ring{{New<NiCamera>(), New<NiCamera>()}};
  // The first camera links to itself, so counting references alone would never free it.
  ring.As<NiCamera>(0)->unknown_link = ring[0];
  const auto root = New<NiNode>();
  root->AppendChild(ring.As<NiCamera>(0));
  root->AppendChild(ring.As<NiCamera>(1));
  std::string file = Write(root);
  // The last 8 bytes are the footer, so this lands among the closing fields of the second camera
  // and puts in a link to block 99, where the file has just three blocks.
  file.replace(file.size() - 20, 4, Bytes(99));
  EXPECT_THAT([&] { Read(file); }, Refuses(HasSubstr("could not be cast")));
}

// Hands out one byte at a time, and can't seek.
class Trickle : public std::streambuf {
 public:
  explicit Trickle(std::string bytes) : bytes_(std::move(bytes)) {}

 private:
  // The get area is a single character, so the stream comes back here for each byte. Since seekoff
  // is not overridden, the base class's version reports failure.
  int_type underflow() override {
    if (given_ == bytes_.size()) return traits_type::eof();
    char* next = &bytes_[given_++];
    setg(next, next, next + 1);
    return traits_type::to_int_type(*next);
  }

  std::string bytes_;
  std::size_t given_ = 0;
};

Blocks ReadWithoutSeeking(const std::string& file) {
  Trickle buffer(file);
  std::istream in(&buffer);
  return {ReadBlockListFromStream(in)};
}

TEST(Read, TrustsNoCountFurtherThanTheInputBacksIt) {
  // A reader that reserved memory for this many entries up front would run out of it. The expected
  // "ends early" shows that it goes on only as far as there are bytes.
  constexpr std::uint32_t kHuge = 0xFFFFFFF0;
  constexpr std::uint16_t kMost = 0xFFFF;
  constexpr std::uint16_t kNone = 0;
  // A row of zero weights takes no bytes, so running out of input can't stop the rows themselves.
  // The thousand partitions together claim 65,535,000 of them.
  const std::string rows_of_no_weights =
      Bytes(kMost, kNone, kNone, kNone, kNone, false, true, false, false);
  std::string partitions = Bytes(1000);
  for (int i = 0; i < 1000; ++i) partitions += rows_of_no_weights;

  const std::string files[] = {
      Bytes("Gamebryo File Format\n", k20_0_0_5, '\1', 0, kHuge, kNone),
      Bytes("NetImmerse File Format\n", k4_0_0_2, kHuge),
      FileOf("NiFloatsExtraData", Bytes(0, kHuge), k20_0_0_5),
      FileOf("NiStringsExtraData", Bytes(0, kHuge), k20_0_0_5),
      FileOf("bhkListShape", Bytes(kHuge), k20_0_0_5),
      FileOf("NiPosData", Bytes(kHuge, 1), k20_0_0_5),
      FileOf("NiMorphData", Bytes(kHuge, 0, '\0'), k10_1_0_0),  // Morphs that take no bytes.
      FileOf("NiSkinPartition", partitions, k20_0_0_5),
  };
  for (const std::string& file : files) {
    EXPECT_THAT([&] { ReadWithoutSeeking(file); }, Refuses(HasSubstr("ends early")));
  }
}

TEST(Read, TakesLongListsThatAreReallyThere) {
  const auto texts = New<NiStringsExtraData>();
  texts->AssignData(std::vector<std::string>(300000));
  const auto bytes = New<NiBinaryExtraData>();
  bytes->AssignData(std::vector<std::uint8_t>(1500000, 7));
  const auto root = New<NiNode>();
  root->InsertExtraData(texts, k20_0_0_5);
  root->InsertExtraData(bytes, k20_0_0_5);
  const std::string file = Write(root);
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing megabytes of data.
  EXPECT_TRUE(Write(ReadWithoutSeeking(file)[0]) == file);
}

using ReadTree = InDirectory;

TEST_F(ReadTree, ReturnsTheTopOfTheFirstSceneObject) {
  const auto file = Put("two.nif", TwoNodes(k20_0_0_5));
  testing::internal::CaptureStdout();
  const auto root = BlockCast<NiNode>(ReadBlockTree(file));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "File name:  " + file.string() + '\n');
  EXPECT_EQ(root->FetchName(), "root");

  const BlockRef<NiObject> other = New<NiPalette>();
  // The palette is no scene object and is passed over, and from the child the search climbs to the
  // topmost parent. Without a scene object the first block is returned, and for an empty list
  // null.
  EXPECT_EQ(FindTreeRoot({other, root->FetchChildren().at(0)}), root);
  EXPECT_EQ(FindTreeRoot({other}), other);
  EXPECT_FALSE(FindTreeRoot({}));
}

// Builds chains of parents and of controllers, then sends them through transforms, writing,
// reading, searching and merging. All the blocks are released on return, so their destruction runs
// on the caller's stack too.
void UseDeepChains() {
  constexpr std::size_t kDepth = 100000;
  const auto root = Named("root");
  BlockRef<NiNode> leaf = root;
  for (std::size_t i = 1; i < kDepth; ++i) {
    leaf = Named("", leaf);
    leaf->AssignTranslation({1, 0, 0});
  }
  for (std::size_t i = 0; i < kDepth; ++i) root->InsertController(New<NiTransformController>());
  const auto skin = New<NiSkinInstance>();
  skin->Bind(root, {leaf});
  Named<NiTriShape>("shape", leaf)->AssignSkinInstance(skin);
  // Each of the 99999 nodes below the root adds 1, and a float holds whole numbers of this size
  // exactly.
  EXPECT_EQ(leaf->FetchWorldTransform().TranslationPart(), Vec3f(kDepth - 1, 0, 0));

  std::istringstream in(Write(root));
  const auto read = BlockCast<NiNode>(ReadBlockTreeFromStream(in));
  EXPECT_EQ(read->FetchControllers().size(), kDepth);
  EXPECT_EQ(FindAllOfType(read, NiNode::StaticType()).size(), kDepth);
  EXPECT_TRUE(FindFirstOfType(read, NiTriShape::StaticType()));
  MergeTrees(root, read);
}

TEST(Read, Chains100000DeepNeedNoMoreThanAMebibyteOfStack) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  // Shared among 100000 levels, 1 MiB leaves about 10 bytes for each, too little for a call per
  // level.
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, 1 << 20), 0);
  const auto run = [](void*) -> void* {
    UseDeepChains();
    return nullptr;
  };
  pthread_t thread{};
  ASSERT_EQ(pthread_create(&thread, &attributes, run, nullptr), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

}  // namespace

}  // namespace nif
