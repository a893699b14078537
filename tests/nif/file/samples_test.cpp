// One field list drives both reading and writing, so a round trip of our own can't show a mistyped
// layout. These files come from an encoder that shares no code with the library.
#include <algorithm>
#include <map>

#include "tests/nif/support.h"

namespace nif {
namespace {

std::string Sample(const std::string& file_name) { return Contents(NIF_TEST_DATA "/" + file_name); }

// Every block's dump under a heading, with indices in place of addresses.
std::string Listing(const Blocks& blocks) {
  std::map<std::string, std::string> index_at;
  std::string dumps;
  for (const NiObject* block : blocks) {
    const std::string id = block->IdText();
    const std::string index = '#' + std::to_string(index_at.size());
    index_at[id.substr(0, id.find('('))] = index;
    dumps += "== " + index + ' ' + block->TypeOf().Name() + '\n' + block->DumpText(false);
  }
  std::string listing;
  std::size_t done = 0;
  for (std::size_t at = 0; (at = dumps.find("  0x", done)) != std::string::npos;) {
    const std::size_t start = at + 2;
    listing.append(dumps, done, start - done);
    done = dumps.find_first_of("(\n", start);
    listing += index_at.at(dumps.substr(start, done - start));
  }
  return listing.append(dumps, done);
}

class Samples : public testing::TestWithParam<std::tuple<std::string, std::string>> {};

TEST_P(Samples, ReadDumpAndWriteBackExactly) {
  const std::string name = std::get<0>(GetParam()) + '-' + std::get<1>(GetParam());
  const std::string bytes = Sample(name + ".nif");
  std::istringstream in(bytes);
  FileHeader header;
  header.ReadFields(in);

  const Blocks blocks = Read(bytes);
  EXPECT_EQ(Listing(blocks), Sample(name + ".txt"));
  EXPECT_TRUE(Write(blocks.at(0), header.version, header.user_version) == bytes);
}

INSTANTIATE_TEST_SUITE_P(, Samples,
                         testing::Combine(testing::Values("scene", "havok", "anim", "psys"),
                                          testing::Values("4.0.0.2", "4.1.0.12", "4.2.0.2",
                                                          "4.2.1.0", "4.2.2.0", "10.0.1.0",
                                                          "10.0.1.2", "10.1.0.0", "10.1.0.106",
                                                          "10.2.0.0", "20.0.0.4", "20.0.0.5")),
                         [](const auto& sample) {
                           std::string name =
                               std::get<0>(sample.param) + '_' + std::get<1>(sample.param);
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

class Prefixes : public testing::TestWithParam<const char*> {};

TEST_P(Prefixes, AreAllRefused) {
  const std::string bytes = Sample(GetParam());
  const std::size_t line_feed = bytes.find('\n');
  ASSERT_NE(line_feed, std::string::npos);
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    ASSERT_THAT([&] { Read(bytes.substr(0, size)); },
                Refuses(HasSubstr(size <= line_feed ? "Not a NIF file." : "ends early")))
        << size;
  }
}

// One for each way in which a file says what its blocks are.
INSTANTIATE_TEST_SUITE_P(, Prefixes,
                         testing::Values("havok-4.0.0.2.nif", "havok-10.1.0.0.nif",
                                         "anim-20.0.0.5.nif"));

}  // namespace

}  // namespace nif
