/*
 * Checks the text line and the binary header that open a file, and the parsing of version texts.
 * Expected headers are put together by hand and compared with the start of what Write makes. The
 * dump tests go the other way: they write a tree, read its header back with ReadFields and look at
 * DumpText or at the bytes of WriteFields. The first-line cases need real files, since
 * ProbeNifVersion and ReadBlockList take paths.
 */
#include "tests/nif/support.h"

namespace nif {
namespace {

TEST(Header, IsExactAtEveryKnownVersion) {
  const std::string old_name = "NetImmerse File Format, Version ";
  const std::string new_name = "Gamebryo File Format, Version ";
  // Each length byte counts the closing zero as well: 8 letters make 9, and the 7 of Default make
  // 8. "\x08" must stay a literal of its own, or the hex escape would swallow the D, e, f and a
  // that follow.
  const std::string info = Bytes(11, 1, 11, "\x09Tarnwick", '\0',
                                 "\x08"
                                 "Default",
                                 '\0',
                                 "\x08"
                                 "Default",
                                 '\0');
  const std::string table = Bytes(std::uint16_t{1}, Sized("NiNode"), std::uint16_t{0}, 0);
  const std::string named = Bytes(1, Sized("NiNode"));
  const std::pair<NifVersion, std::string> cases[] = {
      {k4_0_0_2, Bytes(old_name, "4.0.0.2\n", 0x04000002, named)},
      {k4_1_0_12, Bytes(old_name, "4.1.0.12\n", 0x0401000C, named)},
      {k4_2_0_2, Bytes(old_name, "4.2.0.2\n", 0x04020002, named)},
      {k4_2_1_0, Bytes(old_name, "4.2.1.0\n", 0x04020100, named)},
      {k4_2_2_0, Bytes(old_name, "4.2.2.0\n", 0x04020200, named)},
      {k10_0_1_0, Bytes(old_name, "10.0.1.0\n", 0x0A000100, 1, table, 0)},
      {k10_1_0_0, Bytes(new_name, "10.1.0.0\n", 0x0A010000, info, table, 0)},
      {k10_2_0_0, Bytes(new_name, "10.2.0.0\n", 0x0A020000, info, table)},
      {k20_0_0_4, Bytes(new_name, "20.0.0.4\n", 0x14000004, '\1', info, table)},
      {k20_0_0_5, Bytes(new_name, "20.0.0.5\n", 0x14000005, '\1', info, table)},
  };
  const auto node = New<NiNode>();
  for (const auto& [version, header] : cases) {
    // The closing Bytes(1, 0) is the footer: one root, at index 0.
    EXPECT_EQ(Write(node, version, 11), header + FieldBytes(*node, version) + Bytes(1, 0));
    EXPECT_TRUE(IsKnownVersion(version));
  }
  EXPECT_FALSE(IsKnownVersion(k10_0_1_2));
}

TEST(Header, Dumps) {
  std::istringstream in(Write(New<NiNode>(), k20_0_0_5, 11));
  FileHeader header;
  header.ReadFields(in);
  EXPECT_EQ(header.DumpText(false), R"(  Header String:  Gamebryo File Format, Version 20.0.0.5
  Version:  335544325
  Endian Type:  1
  User Version:  11
  Num Blocks:  1
  Unknown Int 1:  1
    Unknown Int 3:  11
    Creator?:  Tarnwick
    Export Type?:  Default
    Export Script?:  Default
  Num Block Types:  1
    Block Types[0]:  NiNode
    Block Type Index[0]:  0
  Unknown Int 2:  0
)");
}

TEST(Header, AnOldOneKeepsTheCountOfBlocksThatItListsNoTypesFor) {
  const auto root = New<NiNode>();
  root->AppendChild(New<NiNode>());
  std::istringstream in(Write(root, k4_2_2_0));
  FileHeader header;
  header.ReadFields(in);
  EXPECT_THAT(header.DumpText(false), HasSubstr("  Num Blocks:  2\n"));
  std::ostringstream out;
  header.WriteFields(out);
  // The input goes on with the blocks, so only as many bytes as the header wrote are compared.
  EXPECT_EQ(out.str(), in.str().substr(0, out.str().size()));
}

TEST(Header, ShortTextsEndAtAZeroAndHoldAtMost254) {
  // The second text has length 3 and holds a, a zero and b. It reads as "a", yet all three bytes
  // are consumed, so the next length byte is the 2 before "cd", which needs no zero.
  std::stringstream stream(Bytes('\0', "\3a", '\0', "b\2cd"));
  EXPECT_EQ(ReadShortText(stream), "");
  EXPECT_EQ(ReadShortText(stream), "a");
  EXPECT_EQ(ReadShortText(stream), "cd");
  // With its zero this takes 255, the most that the length byte can hold.
  WriteShortText(std::string(254, 'x'), stream);
  EXPECT_THROW(WriteShortText(std::string(255, 'x'), stream), std::runtime_error);
}

using FirstLine = InDirectory;

TEST_F(FirstLine, DecidesWhatIsProbedAndWhatIsRefused) {
  const std::string old = "NetImmerse File Format, Version 3.03";
  // These are 20 + 43 = 63 characters, the longest first line that is accepted; one more space is
  // refused.
  const std::string longest = "Gamebryo File Format" + std::string(43, ' ');
  const std::tuple<std::string, std::uint32_t, std::string> cases[] = {
      {"Gamebryo File Format, Version 20.0.0.5", k20_0_0_5, "ends early"},
      {"Gamebryo File Format, Version 10.0.1.0", kUnknownVersion, "ends early"},
      {longest, kUnknownVersion, "ends early"},
      {longest + ' ', kUnknownVersion, "Not a NIF file."},
      {old, kUnknownVersion, "Unsupported: " + old},
      {"Dear reader", kInvalidVersion, "Not a NIF file."},
  };
  for (const auto& [line, version, error] : cases) {
    const auto file = Put("probe.nif", line + '\n');
    EXPECT_EQ(ProbeNifVersion(file), version) << line;
    EXPECT_THAT([&] { ReadBlockList(file); }, Refuses(HasSubstr(error))) << line;
  }
  for (const auto& no_file : {directory_, directory_ / "missing"}) {
    EXPECT_EQ(ProbeNifVersion(no_file), kInvalidVersion);
    EXPECT_THAT([&] { ReadBlockList(no_file); }, Refuses("Not a NIF file."));
  }
}

TEST(Header, VersionTextIsParsed) {
  // Parts after the fourth are ignored, and missing or unreadable ones count as 0, so " 4x..y.2"
  // gives 4, 0, 0, 2. A part outside 0 to 255 spoils the whole text, and so does a result of zero.
  const std::pair<const char*, std::uint32_t> cases[] = {
      {"20.0.0.5", k20_0_0_5},
      {"20.0.0.5.300", k20_0_0_5},
      {"10.1", k10_1_0_0},
      {" 4x..y.2", k4_0_0_2},
      {"4.256", kInvalidVersion},
      {"4.-1", kInvalidVersion},
      {"99999999999999999999", kInvalidVersion},
      {"0.0.0.0", kInvalidVersion},
      {"", kInvalidVersion},
  };
  for (const auto& [text, version] : cases) EXPECT_EQ(ParseVersionText(text), version) << text;
}

}  // namespace

}  // namespace nif
