/*
 * Reads, writes and prints what stands before the first block, and turns versions into text and
 * back. The version decides the layout: it comes right after the first line, and later fields are
 * present or not according to it. ForEachLeadingField keeps the order of those fields in one place
 * for both reading and writing, while ReadFields and WriteFields each handle the table of types
 * that follows. ProbeNifVersion goes by the first line alone and needs no FileHeader.
 */
#include "nif/file/header.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "nif/core/primitives.h"

namespace nif {
namespace {

constexpr std::string_view kOldFormatName = "NetImmerse File Format";
constexpr std::string_view kNewFormatName = "Gamebryo File Format";
constexpr std::string_view kBeforeVersion = ", Version ";
// Not counting the line feed. ReadFirstLine gives up when the 64th character is no line feed, so a
// large binary file is not read to its end.
constexpr std::size_t kLongestHeaderLine = 63;
constexpr std::size_t kLongestShortText = 254;

constexpr std::array kKnownVersions{k4_0_0_2,  k4_1_0_12, k4_2_0_2,  k4_2_1_0,  k4_2_2_0,
                                    k10_0_1_0, k10_1_0_0, k10_2_0_0, k20_0_0_4, k20_0_0_5};
constexpr std::array kUnsupportedVersions{"3.1", "3.03", "3.0", "2.3"};

constexpr Versions kEndianTypeVersions = Since(k20_0_0_4);
constexpr Versions kUnknownInt1Versions = Only(k10_0_1_2);

std::string HeaderLine(std::string_view format_name, std::string_view version_text) {
  return std::string(format_name).append(kBeforeVersion).append(version_text);
}

std::string HeaderLine(NifVersion version) {
  std::string text;
  for (const int shift : {24, 16, 8, 0}) {
    text += std::to_string(version >> shift & 0xFF) + (shift != 0 ? "." : "");
  }
  return HeaderLine(version > k10_0_1_0 ? kNewFormatName : kOldFormatName, text);
}

bool NamesTheFormat(std::string_view line) {
  return line.starts_with(kOldFormatName) || line.starts_with(kNewFormatName);
}

// True if a line feed ended the line in time.
bool ReadFirstLine(std::istream& in, std::string& line) {
  for (char c = 0; in.get(c); line += c) {
    if (c == '\n') return true;
    if (line.size() == kLongestHeaderLine) break;
  }
  return false;
}

bool HasExportInfo(const FileHeader& header) {
  // Both tests are needed: a header may hold a user version while its version is too old to store
  // one.
  return kUserVersionVersions.Contains(header.version) && header.user_version != 0;
}

// An old file counts its blocks but lists no types for them, so its count stands alone.
void RefreshCounts(FileHeader& header) {
  // The cast wraps, so 65536 types would give 0. WriteFields finds this by comparing the count
  // with the list again.
  header.num_block_types = static_cast<std::uint16_t>(header.block_types.size());
  if (kTypeTableVersions.Contains(header.version) || !header.block_type_index.empty()) {
    header.num_blocks = static_cast<std::uint32_t>(header.block_type_index.size());
  }
}

// Visits, in stream order, what lies between the first line and the table of types.
template <class Number, class Text>
void ForEachLeadingField(FileHeader& header, Number number, Text text) {
  // The version must come first, because on reading this call fills it and the tests below use it.
  // For the same reason the user version precedes HasExportInfo.
  number(header.version);
  if (kEndianTypeVersions.Contains(header.version)) number(header.endian_type);
  if (kUserVersionVersions.Contains(header.version)) number(header.user_version);
  number(header.num_blocks);
  if (kUnknownInt1Versions.Contains(header.version)) number(header.unknown_int_1);
  if (HasExportInfo(header)) {
    number(header.unknown_int_3);
    text(header.creator);
    text(header.export_type);
    text(header.export_script);
  }
}

}  // namespace

void FileHeader::ReadFields(std::istream& in) {
  header_string = ReadHeaderLine(in);
  ForEachLeadingField(
      *this, [&](auto& number) { ReadValue(number, in, version); },
      [&](std::string& text) { text = ReadShortText(in); });
  if (!kTypeTableVersions.Contains(version)) return;

  Reader reader(in);
  reader.Read(num_block_types);
  reader.Resize(block_types, num_block_types);
  for (std::string& name : block_types) reader.Read(name);
  reader.ReadList(block_type_index, num_blocks);
  reader.Read(unknown_int_2);
}

void FileHeader::WriteFields(std::ostream& out) {
  RefreshCounts(*this);
  // The line is made from the version and not from header_string, so a header whose version was
  // changed after reading still gets a matching line.
  WriteHeaderLine(version, out);
  ForEachLeadingField(
      *this, [&](auto number) { WriteValue(number, out, version); },
      [&](const std::string& text) { WriteShortText(text, out); });
  if (!kTypeTableVersions.Contains(version)) return;

  if (num_block_types != block_types.size()) {
    throw std::runtime_error("Cannot write FileHeader: \"Num Block Types\" holds at most 65535.");
  }
  Writer writer(out);
  writer.Write(num_block_types);
  for (const std::string& name : block_types) writer.Write(name);
  writer.WriteList(block_type_index);
  writer.Write(unknown_int_2);
  writer.Flush();
}

std::string FileHeader::DumpText(bool verbose) {
  RefreshCounts(*this);
  TextDump dump(verbose);
  dump.Add("Header String", header_string);
  dump.Add("Version", version);
  dump.Add("Endian Type", endian_type);
  dump.Add("User Version", user_version);
  dump.Add("Num Blocks", num_blocks);
  dump.Add("Unknown Int 1", unknown_int_1);
  // In the file this group depends on the version too; here a user version other than 0 is enough.
  if (user_version != 0) {
    dump.Indent();
    dump.Add("Unknown Int 3", unknown_int_3);
    dump.Add("Creator?", creator);
    dump.Add("Export Type?", export_type);
    dump.Add("Export Script?", export_script);
    dump.Outdent();
  }
  dump.Add("Num Block Types", num_block_types);
  dump.Add("Block Types", block_types);
  dump.Add("Block Type Index", block_type_index);
  dump.Add("Unknown Int 2", unknown_int_2);
  return dump.TakeText();
}

std::string ReadHeaderLine(std::istream& in) {
  std::string line;
  if (!ReadFirstLine(in, line) || !NamesTheFormat(line))
    throw std::runtime_error("Not a NIF file.");
  for (const char* version : kUnsupportedVersions) {
    if (line == HeaderLine(kOldFormatName, version))
      throw std::runtime_error("Unsupported: " + line);
  }
  return line;
}

void WriteHeaderLine(NifVersion version, std::ostream& out) {
  const std::string line = HeaderLine(version) + '\n';
  out.write(line.data(), std::ssize(line));
}

std::ostream& PrintHeaderLine(std::ostream& out, const std::string& line) { return out << line; }

std::string ReadShortText(std::istream& in) {
  // The length byte counts the closing zero: "abc" is stored as 4, the three letters and 0. The
  // text ends at the first zero; if there is none, find gives npos and substr keeps all of it.
  std::string text(ReadRawU8(in), '\0');
  Reader(in).ReadBytes(text.data(), text.size());
  return text.substr(0, text.find('\0'));
}

void WriteShortText(std::string_view text, std::ostream& out) {
  if (text.size() > kLongestShortText) {
    throw std::runtime_error("Cannot write a ShortText of more than 254 characters.");
  }
  // One more for the closing zero, so 254 characters give 255, the most a byte can hold. An empty
  // text is stored as 1 and 0.
  WriteRawU8(static_cast<std::uint8_t>(text.size() + 1), out);
  out.write(text.data(), std::ssize(text)).put('\0');
}

std::ostream& PrintShortText(std::ostream& out, const std::string& text) { return out << text; }

bool IsKnownVersion(NifVersion version) {
  return std::find(kKnownVersions.begin(), kKnownVersions.end(), version) != kKnownVersions.end();
}

std::uint32_t ProbeNifVersion(const std::filesystem::path& file_name) {
  std::ifstream in(file_name, std::ios::binary);
  std::string line;
  // The result is not needed: a file that is empty or cannot be opened leaves the line empty,
  // which names no format and so ends as kInvalidVersion.
  ReadFirstLine(in, line);
  for (const NifVersion version : kKnownVersions) {
    if (line == HeaderLine(version)) return version;
  }
  return NamesTheFormat(line) ? kUnknownVersion : kInvalidVersion;
}

std::uint32_t ParseVersionText(std::string_view text) {
  NifVersion version = 0;
  // Each round puts the digits before the next point into the next lower byte. "10.1" gives
  // 0x0A000000, then 0x0A010000; after that the text is empty, and strtol makes 0 of it.
  for (const int shift : {24, 16, 8, 0}) {
    const std::string digits(text.substr(0, text.find('.')));
    const long part = std::strtol(digits.c_str(), nullptr, 10);
    if (part < 0 || part > 0xFF) return kInvalidVersion;
    version |= static_cast<NifVersion>(part) << shift;
    // Drops the point as well. The last part has none after it, and min keeps remove_prefix from
    // going past the end.
    text.remove_prefix(std::min(digits.size() + 1, text.size()));
  }
  return version != 0 ? version : kInvalidVersion;
}

}  // namespace nif
