// The byte form of every value: Reader takes it from a stream and Writer puts it there.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "nif/core/math.h"
#include "nif/core/version.h"

namespace nif {

static_assert(std::endian::native == std::endian::little && std::numeric_limits<float>::is_iec559,
              "Plain values move between file and memory as they are");

template <class T, class... Choices>
inline constexpr bool kIsOneOf = (std::is_same_v<T, Choices> || ...);

template <class T>
inline constexpr bool kIsPlain =
    std::is_enum_v<T> ||
    kIsOneOf<T, char, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, float,
             Vec3f, UVCoord, ColorRGB, ColorRGBA, Triangle, Quatf, Tuple2f, Tuple3f, Tuple4f>;
template <std::size_t N, class T>
inline constexpr bool kIsPlain<FixedArray<N, T>> = kIsPlain<T>;

// A value whose bytes in a file are its bytes in memory, so that a list of them moves in one piece.
template <class T>
concept Plain = kIsPlain<T>;

inline constexpr Versions kWideBoolVersions = Until(k4_1_0_0);

// The memory that reading a file asks for, which only a file that is long enough may have. One rule
// thus covers every count, however few bytes its elements take in a file, even none.
class MemoryClaims {
 public:
  void Add(std::uint64_t memory) {
    if (memory != 0) claimed_ += memory + kAllocatorOverhead;
  }

  bool BackedBy(std::uint64_t bytes) const {
    return claimed_ <= kFreeMemory + kMemoryPerByte * bytes;
  }

  // For claims beyond the free memory.
  std::uint64_t BytesNeeded() const { return (claimed_ - kFreeMemory - 1) / kMemoryPerByte + 1; }

 private:
  static constexpr std::uint64_t kFreeMemory = 8 << 20;
  // Above what any element that takes bytes needs: an unused shader texture makes 72 out of one.
  static constexpr std::uint64_t kMemoryPerByte = 80;
  static constexpr std::uint64_t kAllocatorOverhead = 32;

  std::uint64_t claimed_ = 0;
};

// Every read past the end of the input throws, and no count is trusted further than the input backs
// it. The stream need not be able to seek.
class Reader {
 public:
  // How much of the stream is this reader's. Only one that has all the rest reads ahead freely.
  enum class Extent { kOnlyWhatIsRead, kRestOfStream };

  explicit Reader(std::istream& in, Extent extent = Extent::kOnlyWhatIsRead)
      : in_(in), extent_(extent) {}
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  template <Plain T>
  void Read(T& value, NifVersion /*version*/ = {}) {
    ReadBytes(&value, sizeof(T));
  }
  void Read(bool& value, NifVersion version);
  void Read(std::string& value, NifVersion version = {});

  template <std::size_t N>
  void Read(SquareMatrix<N>& matrix, NifVersion /*version*/ = {}) {
    const auto columns = Read<FixedArray<N * N, float>>();
    for (std::size_t i = 0; i < N * N; ++i) matrix[i % N][i / N] = columns[i];
  }

  template <class T>
  T Read() {
    T value{};
    Read(value);
    return value;
  }

  void ReadBytes(void* to, std::size_t size) {
    if (size > Buffered()) return ReadBeyondBuffer(static_cast<char*>(to), size);
    if (size != 0) std::memcpy(to, next_, size);
    next_ += size;
  }

  template <Plain T>
  void ReadList(std::vector<T>& list, std::size_t count) {
    const std::uint64_t size = std::uint64_t{count} * sizeof(T);
    if (size > kLargestUncheckedList) Require(size);
    Resize(list, count);
    ReadBytes(list.data(), count * sizeof(T));
  }

  // Sizes a list by a count that came from the input.
  template <class T>
  void Resize(std::vector<T>& list, std::size_t count) {
    Claim(std::uint64_t{count} * sizeof(T));
    list.resize(count);
  }

  // Accounts for an allocation made on the input's word, and throws unless the input backs it.
  void Claim(std::uint64_t memory) {
    claims_.Add(memory);
    if (!claims_.BackedBy(taken_)) Require(Buffered() + (claims_.BytesNeeded() - taken_));
  }

  bool AtEnd();

  // Hands what was looked at but not read back to the stream.
  void ReturnUnread();

 private:
  // Covers the longest list that a 16-bit count of any plain math type can ask for.
  static constexpr std::uint64_t kLargestUncheckedList = 1 << 20;

  std::size_t Buffered() const { return static_cast<std::size_t>(end_ - next_); }
  void ReadBeyondBuffer(char* to, std::size_t size);
  void Require(std::uint64_t size);
  bool Buffer(std::uint64_t size);
  std::size_t Take(char* to, std::size_t size);
  [[noreturn]] void FailAtEnd();

  std::istream& in_;
  Extent extent_;
  std::vector<char> buffer_;
  char* next_ = nullptr;
  char* end_ = nullptr;
  std::uint64_t taken_ = 0;
  MemoryClaims claims_;
};

// Gathers small values, so nothing is sure to have reached the stream before Flush. Failures show
// in the stream's state.
class Writer {
 public:
  explicit Writer(std::ostream& out) : out_(out) {}

  template <Plain T>
  void Write(const T& value, NifVersion /*version*/ = {}) {
    WriteBytes(&value, sizeof(T));
  }
  void Write(bool value, NifVersion version);
  void Write(std::string_view value, NifVersion version = {});

  template <std::size_t N>
  void Write(const SquareMatrix<N>& matrix, NifVersion /*version*/ = {}) {
    FixedArray<N * N, float> columns;
    for (std::size_t i = 0; i < N * N; ++i) columns[i] = matrix[i % N][i / N];
    Write(columns);
  }

  void WriteBytes(const void* from, std::size_t size) {
    if (size > buffer_.size() - used_) return WriteBeyondBuffer(from, size);
    if (size != 0) std::memcpy(buffer_.data() + used_, from, size);
    used_ += size;
  }

  template <Plain T>
  void WriteList(const std::vector<T>& list) {
    WriteBytes(list.data(), list.size() * sizeof(T));
  }

  void Flush();

  // Accounts for what a Reader of these bytes will claim.
  void Claim(std::uint64_t memory) { claims_.Add(memory); }
  bool BacksItsClaims() const { return claims_.BackedBy(given_ + used_); }

 private:
  void WriteBeyondBuffer(const void* from, std::size_t size);

  std::ostream& out_;
  std::uint64_t given_ = 0;
  MemoryClaims claims_;
  std::size_t used_ = 0;
  std::array<char, 4096> buffer_;
};

}  // namespace nif
