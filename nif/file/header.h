// What stands in a file before its blocks, and the versions that it may name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "nif/core/version.h"

namespace nif {

// How a file says what class each block is of: by a table in its header, or else by a name before
// the block. For a while, a zero stood before each block as well.
inline constexpr Versions kTypeTableVersions = Since(k5_0_0_1);
inline constexpr Versions kCheckValueVersions = Between(k5_0_0_1, k10_1_0_0);

// Older files count as of user version 0.
inline constexpr Versions kUserVersionVersions = Since(k10_1_0_0);

// What ProbeNifVersion and ParseVersionText answer in place of a version.
inline constexpr std::uint32_t kInvalidVersion = 0xFFFFFFFE;
inline constexpr std::uint32_t kUnknownVersion = 0xFFFFFFFF;

struct FileHeader {
  void ReadFields(std::istream& in);

  // These two first set both counts from their lists.
  void WriteFields(std::ostream& out);
  std::string DumpText(bool verbose);

  std::string header_string;
  NifVersion version = k4_0_0_2;
  std::uint8_t endian_type = 1;
  std::uint32_t user_version = 0;
  std::uint32_t num_blocks = 0;
  std::uint32_t unknown_int_1 = 1;
  std::uint32_t unknown_int_3 = 0;
  std::string creator;
  std::string export_type;
  std::string export_script;
  std::uint16_t num_block_types = 0;
  std::vector<std::string> block_types;
  std::vector<std::uint16_t> block_type_index;
  std::uint32_t unknown_int_2 = 0;
};

// The first line of a file, without its line feed. Throws unless it is that of a file we can read.
std::string ReadHeaderLine(std::istream& in);
void WriteHeaderLine(NifVersion version, std::ostream& out);
std::ostream& PrintHeaderLine(std::ostream& out, const std::string& line);

// At most 254 characters, between a length byte and a zero.
std::string ReadShortText(std::istream& in);
void WriteShortText(std::string_view text, std::ostream& out);
std::ostream& PrintShortText(std::ostream& out, const std::string& text);

// Whether files of that version are known to exist. Any version is read and written.
bool IsKnownVersion(NifVersion version);

// The known version that the file's first line names; else kUnknownVersion, or kInvalidVersion if
// that is no NIF file.
std::uint32_t ProbeNifVersion(const std::filesystem::path& file_name);

// "20.0.0.5" as a version, or kInvalidVersion. Missing parts are zero.
std::uint32_t ParseVersionText(std::string_view text);

}  // namespace nif
