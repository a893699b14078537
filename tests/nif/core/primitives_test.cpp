/*
 * Checks the lowest layer of reading, writing and dumping, where the version or the key type
 * decides how many bytes a value takes. The tests write to string streams and compare bytes or
 * sizes, and feed short or overlong input to see it refused.
 */
#include "tests/nif/support.h"

namespace nif {
namespace {

TEST(Primitives, ABoolTakesFourBytesUpTo4_1_0_0) {
  for (const auto& [version, bytes] :
       {std::pair{k4_1_0_0, Bytes(1)}, {k4_1_0_0 + 1, Bytes('\1')}}) {
    std::ostringstream out;
    WriteBool(true, out, version);
    EXPECT_EQ(out.str(), bytes);
  }
  // The first of the four bytes is 0, so a reader that looked at that byte alone would return
  // false.
  std::istringstream in(Bytes(0x100));
  EXPECT_TRUE(ReadRawBool(in, k4_0_0_2));
}

TEST(Primitives, AMatrixIsStoredByColumnsAndPrintedByRows) {
  const Mat22f matrix(1, 2, 3, 4);
  std::stringstream stream;
  WriteMat22f(matrix, stream, k20_0_0_5);
  EXPECT_EQ(stream.str(), Bytes(1.0F, 3.0F, 2.0F, 4.0F));

  Mat22f read;
  ReadMat22f(read, stream, k20_0_0_5);
  std::ostringstream text;
  PrintMat22f(text, read);
  EXPECT_EQ(text.str(), "\n   |     1,     2 |\n   |     3,     4 |");
}

TEST(Primitives, StringsOver10000BytesAreWrittenButNotRead) {
  std::stringstream stream;
  WriteRawSizedString(std::string(10000, 'a'), stream);
  WriteRawSizedString(std::string(10001, 'b'), stream);
  // The first read must consume exactly its 10000 letters, or the second would not find the length
  // 10001 that it refuses.
  EXPECT_EQ(ReadRawSizedString(stream), std::string(10000, 'a'));
  EXPECT_THAT([&] { ReadRawSizedString(stream); },
              Refuses("String too long. Not a NIF file or unsupported format?"));
}

TEST(Primitives, AShortReadThrows) {
  std::istringstream in("abc");
  EXPECT_THAT([&] { ReadRawU32(in); }, Refuses(HasSubstr("ends early")));
}

TEST(Primitives, TheInterpolationDecidesWhatAKeyStores) {
  const auto size = [](auto key, std::uint32_t interpolation) {
    std::ostringstream out;
    WriteAnimKey(key, out, k20_0_0_5, interpolation);
    return out.str().size();
  };
  // A quadratic float key holds time, value and two tangents, 4 + 4 + 8 bytes. A quaternion key
  // stores no tangents, giving 4 + 16, and TBC adds three floats for 32. The unknown type 9 leaves
  // just time and value.
  EXPECT_EQ(size(AnimKey<float>(), QUADRATIC_KEY), 16);
  EXPECT_EQ(size(AnimKey<Quatf>(), QUADRATIC_KEY), 20);
  EXPECT_EQ(size(AnimKey<Quatf>(), TBC_KEY), 32);
  EXPECT_EQ(size(AnimKey<float>(), 9), 8);
}

TEST(Dump, OnlyAVerboseOneGoesBeyond21Elements) {
  const auto block = New<NiIntegersExtraData>();
  const std::string cut =
      "    Data[20]:  0\n<Data Truncated. Use verbose mode to see complete listing.>\n";
  // 21 elements, 0 to 20, are the most that a short dump shows in full; one more brings the notice
  // in place of Data[21].
  block->AssignData(std::vector<std::uint32_t>(21));
  EXPECT_THAT(block->DumpText(false), testing::EndsWith("    Data[20]:  0\n"));
  block->AssignData(std::vector<std::uint32_t>(22));
  EXPECT_THAT(block->DumpText(false), testing::EndsWith(cut));
  EXPECT_THAT(block->DumpText(true), testing::EndsWith("    Data[20]:  0\n    Data[21]:  0\n"));
}

}  // namespace

}  // namespace nif
