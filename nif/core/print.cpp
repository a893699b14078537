/*
 * Turns values into text and supplies the line-level parts of a dump. Composite values go through
 * PrintForm, which fills numbers into a pattern, and tuples and matrices reach it row by row
 * through PrintRow. TextDump::Add, in the header, calls StartLine, then the matching Print, and
 * asks CutsAt before each element of an innermost list.
 */
#include "nif/core/print.h"

#include <iomanip>
#include <locale>

namespace nif {
namespace {

// A minimum: longer numbers are printed whole and push the rest along.
constexpr int kNumberWidth = 6;
constexpr std::size_t kLongestBriefList = 21;

// Prints `form` with the next of `numbers`, right-aligned, in place of each '%'.
template <class... Numbers>
void PrintForm(std::ostream& out, std::string_view form, Numbers... numbers) {
  const auto print_next = [&](auto number) {
    // `form` must hold a '%' for each number. "(%,%)" with 1 and 2.5 gives "(     1,   2.5)".
    const std::size_t place = form.find('%');
    out << form.substr(0, place) << std::setw(kNumberWidth) << number;
    form.remove_prefix(place + 1);
  };
  (print_next(numbers), ...);
  out << form;
}

template <std::size_t N>
void PrintRow(std::ostream& out, const char* open, const std::array<float, N>& row,
              const char* close) {
  out << open;
  for (std::size_t i = 0; i < N; ++i) PrintForm(out, i == 0 ? "%" : ",%", row[i]);
  out << close;
}

}  // namespace

void Print(std::ostream& out, const std::string& value) { out << value; }

void Print(std::ostream& out, const UVCoord& value) { PrintForm(out, "(%,%)", value.u, value.v); }

void Print(std::ostream& out, const Triangle& value) {
  PrintForm(out, "{%,%,%}", value.a, value.b, value.c);
}

void Print(std::ostream& out, const Vec3f& value) {
  PrintForm(out, "(%,%,%)", value.x, value.y, value.z);
}

void Print(std::ostream& out, const ColorRGB& value) {
  PrintForm(out, "{R:% G:% B:%}", value.r, value.g, value.b);
}

void Print(std::ostream& out, const ColorRGBA& value) {
  PrintForm(out, "{R:% G:% B:% A:%}", value.r, value.g, value.b, value.a);
}

void Print(std::ostream& out, const Quatf& value) {
  // Prints w first, then the vector part in parentheses.
  PrintForm(out, "[%,(%,%,%)]", value.w, value.x, value.y, value.z);
}

template <std::size_t N>
void Print(std::ostream& out, const FloatTuple<N>& value) {
  PrintRow(out, "{", value, "}");
}
// The templates are defined only here, so a size not instantiated in this list fails to link.
template void Print(std::ostream&, const FloatTuple<2>&);
template void Print(std::ostream&, const FloatTuple<3>&);
template void Print(std::ostream&, const FloatTuple<4>&);

template <std::size_t N>
void Print(std::ostream& out, const SquareMatrix<N>& value) {
  for (std::size_t row = 0; row < N; ++row) PrintRow(out, "\n   |", value[row], " |");
}
template void Print(std::ostream&, const SquareMatrix<2>&);
template void Print(std::ostream&, const SquareMatrix<3>&);
template void Print(std::ostream&, const SquareMatrix<4>&);

void Print(std::ostream& out, const NiObject* block) {
  out << (block != nullptr ? block->IdText() : "NULL");
}

TextDump::TextDump(bool verbose) : verbose_(verbose) {
  // Keeps the program's global locale from changing decimal points or grouping digits.
  out_.imbue(std::locale::classic());
  // A stream that runs out of memory would otherwise drop the rest of the dump in silence.
  out_.exceptions(std::ios::badbit);
}

std::string TextDump::Subscripted(std::string_view label, std::size_t index) {
  return std::string(label) + '[' + std::to_string(index) + ']';
}

std::ostream& TextDump::StartLine(std::string_view label) {
  // Padding an empty string to the width yields the indent: two spaces at the starting level of 1.
  return out_ << std::setw(2 * level_) << "" << label << ":  ";
}

bool TextDump::CutsAt(std::size_t index) {
  // Indices 0 to 20 pass, so a list of exactly 21 elements is shown whole and without the note.
  if (verbose_ || index < kLongestBriefList) return false;
  out_ << "<Data Truncated. Use verbose mode to see complete listing.>\n";
  return true;
}

}  // namespace nif
