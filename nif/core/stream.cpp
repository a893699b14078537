#include "nif/core/stream.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace nif {
namespace {

constexpr std::uint32_t kLongestString = 10000;

// Small, because the start of every long list passes through the buffer and is copied twice.
constexpr std::size_t kReadAhead = 4096;

}  // namespace

void Reader::Read(bool& value, NifVersion version) {
  value = (kWideBoolVersions.Contains(version) ? Read<std::uint32_t>() : Read<std::uint8_t>()) != 0;
}

void Reader::Read(std::string& value, NifVersion /*version*/) {
  const auto length = Read<std::uint32_t>();
  if (length > kLongestString) {
    throw std::runtime_error("String too long. Not a NIF file or unsupported format?");
  }
  value.resize(length);
  ReadBytes(value.data(), length);
}

bool Reader::AtEnd() { return !Buffer(1); }

void Reader::ReturnUnread() {
  if (Buffered() != 0) in_.seekg(next_ - end_, std::ios::cur);
  next_ = end_;
}

void Reader::ReadBeyondBuffer(char* to, std::size_t size) {
  if (extent_ == Extent::kRestOfStream && size < kReadAhead) {
    Require(size);
    std::copy_n(next_, size, to);
    next_ += size;
    return;
  }
  const std::size_t rest = size - Buffered();
  to = std::copy(next_, end_, to);
  next_ = end_;
  if (Take(to, rest) != rest) FailAtEnd();
}

void Reader::Require(std::uint64_t size) {
  if (!Buffer(size)) FailAtEnd();
}

// The buffer at most doubles before the bytes to fill it have arrived, so a false size costs memory
// only in proportion to the real one.
bool Reader::Buffer(std::uint64_t size) {
  while (Buffered() < size) {
    const std::size_t held = Buffered();
    const std::uint64_t missing = size - held;
    const std::size_t most = std::max(held, kReadAhead);
    const bool ahead = extent_ == Extent::kRestOfStream;
    const std::size_t step = ahead || missing > most ? most : static_cast<std::size_t>(missing);

    if (held != 0) std::memmove(buffer_.data(), next_, held);
    buffer_.resize(held + step);
    next_ = buffer_.data();
    end_ = next_ + held;
    end_ += Take(end_, step);
    if (Buffered() < held + step) break;
  }
  return Buffered() >= size;
}

// Goes to the stream's buffer because reading ahead must not leave the stream failed.
std::size_t Reader::Take(char* to, std::size_t size) {
  if (in_.fail()) return 0;
  const auto got = in_.rdbuf()->sgetn(to, static_cast<std::streamsize>(size));
  taken_ += static_cast<std::uint64_t>(got);
  return static_cast<std::size_t>(got);
}

void Reader::FailAtEnd() {
  in_.setstate(std::ios::eofbit | std::ios::failbit);
  throw std::runtime_error("The file ends early.  This NIF may be cut short or corrupt.");
}

void Writer::Write(bool value, NifVersion version) {
  if (kWideBoolVersions.Contains(version)) {
    Write(std::uint32_t{value});
  } else {
    Write(std::uint8_t{value});
  }
}

void Writer::Write(std::string_view value, NifVersion /*version*/) {
  Write(static_cast<std::uint32_t>(value.size()));
  WriteBytes(value.data(), value.size());
}

void Writer::Flush() {
  out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
  given_ += std::exchange(used_, 0);
}

void Writer::WriteBeyondBuffer(const void* from, std::size_t size) {
  Flush();
  out_.write(static_cast<const char*>(from), static_cast<std::streamsize>(size));
  given_ += size;
}

}  // namespace nif
