// Single values on a standard stream, by name: thin faces over Reader, Writer and Print.
//
// A read past the end of the input throws. A failed write shows in the stream's state.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "nif/core/print.h"
#include "nif/core/stream.h"

namespace nif {

// The Reader lives for one call and keeps its default extent, so it takes exactly the bytes of the
// value and leaves nothing buffered. The next read from `in` therefore continues right behind the
// value. Of the types bound below, only bool looks at `version`.
template <class T>
void ReadValue(T& value, std::istream& in, NifVersion version) {
  Reader(in).Read(value, version);
}

// Each call has a Writer of its own, so successive values reach `out` in call order and may be
// mixed with direct writes to it.
template <class T>
void WriteValue(const T& value, std::ostream& out, NifVersion version) {
  Writer writer(out);
  writer.Write(value, version);
  // The Writer keeps small values in its buffer and has no destructor that empties it, so without
  // this call they would be lost.
  writer.Flush();
}

// Overload resolution on T picks the text form. Plain numbers follow the precision and locale
// already set on `out`.
template <class T>
std::ostream& PrintValue(std::ostream& out, const T& value) {
  Print(out, value);
  return out;
}

// Passes no version, so it suits types whose bytes are the same in every version. The bool
// overload of Reader::Read demands a version, so T = bool does not compile here; ReadRawBool
// covers that case.
template <class T>
T ReadRawValue(std::istream& in) {
  return Reader(in).Read<T>();
}

// The default version is harmless for types that ignore it. A bool would take its width from it,
// so WriteRawBool is bound to WriteValue instead.
template <class T>
void WriteRawValue(const T& value, std::ostream& out) {
  WriteValue(value, out, NifVersion{});
}

// The version decides how far the stream moves: four bytes for kWideBoolVersions, otherwise one.
// With the bytes 02 00 00 00, both widths give true, but the narrow one leaves three bytes unread.
inline bool ReadRawBool(std::istream& in, NifVersion version) {
  bool value = false;
  ReadValue(value, in, version);
  return value;
}

// ForEachStoredMember chooses the members by `interpolation`, and each one it hands over is read
// in that order. If the input ends partway, the members read before the exception keep their new
// values.
template <class T>
void ReadAnimKey(AnimKey<T>& key, std::istream& in, NifVersion version,
                 std::uint32_t interpolation) {
  ForEachStoredMember(key, interpolation, [&](auto& member) { ReadValue(member, in, version); });
}

// Walks the key as ReadAnimKey does, so reading it back needs the same `interpolation` and
// version. A failed write does not stop the walk; checking the stream once afterwards is enough.
template <class T>
void WriteAnimKey(const AnimKey<T>& key, std::ostream& out, NifVersion version,
                  std::uint32_t interpolation) {
  ForEachStoredMember(key, interpolation, [&](auto& member) { WriteValue(member, out, version); });
}

// For callers that hold the interpolation as a signed number. A negative one wraps in the cast, so
// -1 reaches ReadAnimKey as 4294967295.
template <class T>
void ReadAnimKeyAs(AnimKey<T>& key, std::istream& in, NifVersion version, int interpolation) {
  ReadAnimKey(key, in, version, static_cast<std::uint32_t>(interpolation));
}

// Converts exactly as ReadAnimKeyAs does, so the same int selects the same members in both
// directions.
template <class T>
void WriteAnimKeyAs(const AnimKey<T>& key, std::ostream& out, NifVersion version,
                    int interpolation) {
  WriteAnimKey(key, out, version, static_cast<std::uint32_t>(interpolation));
}

// Takes no interpolation: all six members are printed, one to a line, including those that a file
// with this kind of key would not store.
template <class T>
std::ostream& PrintAnimKey(std::ostream& out, const AnimKey<T>& key) {
  return PrintValue(out, key);
}

inline std::ostream& PrintBlockPointer(std::ostream& out, const NiObject* block) {
  return PrintValue(out, block);
}

// Ends in the same overload as PrintBlockPointer, so a reference and a plain pointer to one block
// give the same text.
template <class T>
std::ostream& PrintBlockRef(std::ostream& out, const BlockRef<T>& block) {
  return PrintValue(out, block);
}

// T ReadRawX(in)
inline constexpr auto& ReadRawI32 = ReadRawValue<std::int32_t>;
// Each name is a reference to one specialization, so T is fixed and not deduced from the
// arguments.
inline constexpr auto& ReadRawU32 = ReadRawValue<std::uint32_t>;
inline constexpr auto& ReadRawI16 = ReadRawValue<std::int16_t>;
inline constexpr auto& ReadRawU16 = ReadRawValue<std::uint16_t>;
inline constexpr auto& ReadRawU8 = ReadRawValue<std::uint8_t>;
inline constexpr auto& ReadRawF32 = ReadRawValue<float>;
// The characters follow a 32-bit length. A length above 10000 throws before the string is resized.
inline constexpr auto& ReadRawSizedString = ReadRawValue<std::string>;

// WriteRawX(value, out); a bool takes the version as well
inline constexpr auto& WriteRawI32 = WriteRawValue<std::int32_t>;
// With T fixed, an argument of another type is converted first: WriteRawU16 given the int 65537
// writes 1.
inline constexpr auto& WriteRawU32 = WriteRawValue<std::uint32_t>;
inline constexpr auto& WriteRawI16 = WriteRawValue<std::int16_t>;
inline constexpr auto& WriteRawU16 = WriteRawValue<std::uint16_t>;
inline constexpr auto& WriteRawU8 = WriteRawValue<std::uint8_t>;
inline constexpr auto& WriteRawF32 = WriteRawValue<float>;
inline constexpr auto& WriteRawSizedString = WriteRawValue<std::string>;
inline constexpr auto& WriteRawBool = WriteValue<bool>;

// ReadX(value, in, version)
inline constexpr auto& ReadI32 = ReadValue<std::int32_t>;
inline constexpr auto& ReadU32 = ReadValue<std::uint32_t>;
inline constexpr auto& ReadI16 = ReadValue<std::int16_t>;
inline constexpr auto& ReadU16 = ReadValue<std::uint16_t>;
inline constexpr auto& ReadU8 = ReadValue<std::uint8_t>;
inline constexpr auto& ReadF32 = ReadValue<float>;
inline constexpr auto& ReadSizedString = ReadValue<std::string>;
// Any nonzero number reads as true, and WriteBool stores true as 1, so a stored 2 does not survive
// a round trip.
inline constexpr auto& ReadBool = ReadValue<bool>;
inline constexpr auto& ReadUVCoord = ReadValue<UVCoord>;
inline constexpr auto& ReadTriangle = ReadValue<Triangle>;
inline constexpr auto& ReadVec3f = ReadValue<Vec3f>;
inline constexpr auto& ReadTuple2f = ReadValue<Tuple2f>;
inline constexpr auto& ReadTuple3f = ReadValue<Tuple3f>;
inline constexpr auto& ReadTuple4f = ReadValue<Tuple4f>;
// Matrices are stored column by column. In a 3x3 matrix the float at index 3 goes to row 3 % 3 =
// 0, column 3 / 3 = 1.
inline constexpr auto& ReadMat22f = ReadValue<Mat22f>;
inline constexpr auto& ReadMat33f = ReadValue<Mat33f>;
inline constexpr auto& ReadMat44f = ReadValue<Mat44f>;
inline constexpr auto& ReadColorRGB = ReadValue<ColorRGB>;
inline constexpr auto& ReadColorRGBA = ReadValue<ColorRGBA>;
inline constexpr auto& ReadQuatf = ReadValue<Quatf>;
// The number is stored in the enumeration without a range check, so code that switches on the
// result must expect values without a name.
inline constexpr auto& ReadTextureSlot = ReadValue<TextureSlot>;
inline constexpr auto& ReadApplyMode = ReadValue<ApplyMode>;
inline constexpr auto& ReadClampMode = ReadValue<ClampMode>;
inline constexpr auto& ReadFilterMode = ReadValue<FilterMode>;
inline constexpr auto& ReadAlphaFormat = ReadValue<AlphaFormat>;
inline constexpr auto& ReadKeyInterpolation = ReadValue<KeyInterpolation>;
inline constexpr auto& ReadPixelFormat = ReadValue<PixelFormat>;
inline constexpr auto& ReadMipmapUse = ReadValue<MipmapUse>;
inline constexpr auto& ReadPixelLayout = ReadValue<PixelLayout>;
inline constexpr auto& ReadVertexMode = ReadValue<VertexMode>;
inline constexpr auto& ReadLightingMode = ReadValue<LightingMode>;

// WriteX(value, out, version)
inline constexpr auto& WriteI32 = WriteValue<std::int32_t>;
inline constexpr auto& WriteU32 = WriteValue<std::uint32_t>;
inline constexpr auto& WriteI16 = WriteValue<std::int16_t>;
inline constexpr auto& WriteU16 = WriteValue<std::uint16_t>;
inline constexpr auto& WriteU8 = WriteValue<std::uint8_t>;
inline constexpr auto& WriteF32 = WriteValue<float>;
// Keep strings to 10000 characters or fewer, the most that ReadSizedString accepts.
inline constexpr auto& WriteSizedString = WriteValue<std::string>;
// Must get the version that the reader will use, or every value after the bool is read from the
// wrong place.
inline constexpr auto& WriteBool = WriteValue<bool>;
inline constexpr auto& WriteUVCoord = WriteValue<UVCoord>;
inline constexpr auto& WriteTriangle = WriteValue<Triangle>;
inline constexpr auto& WriteVec3f = WriteValue<Vec3f>;
inline constexpr auto& WriteTuple2f = WriteValue<Tuple2f>;
inline constexpr auto& WriteTuple3f = WriteValue<Tuple3f>;
inline constexpr auto& WriteTuple4f = WriteValue<Tuple4f>;
// Turns rows into columns again, the inverse of the matrix reads.
inline constexpr auto& WriteMat22f = WriteValue<Mat22f>;
inline constexpr auto& WriteMat33f = WriteValue<Mat33f>;
inline constexpr auto& WriteMat44f = WriteValue<Mat44f>;
inline constexpr auto& WriteColorRGB = WriteValue<ColorRGB>;
inline constexpr auto& WriteColorRGBA = WriteValue<ColorRGBA>;
inline constexpr auto& WriteQuatf = WriteValue<Quatf>;
inline constexpr auto& WriteTextureSlot = WriteValue<TextureSlot>;
inline constexpr auto& WriteApplyMode = WriteValue<ApplyMode>;
inline constexpr auto& WriteClampMode = WriteValue<ClampMode>;
inline constexpr auto& WriteFilterMode = WriteValue<FilterMode>;
inline constexpr auto& WriteAlphaFormat = WriteValue<AlphaFormat>;
inline constexpr auto& WriteKeyInterpolation = WriteValue<KeyInterpolation>;
inline constexpr auto& WritePixelFormat = WriteValue<PixelFormat>;
inline constexpr auto& WriteMipmapUse = WriteValue<MipmapUse>;
inline constexpr auto& WritePixelLayout = WriteValue<PixelLayout>;
inline constexpr auto& WriteVertexMode = WriteValue<VertexMode>;
inline constexpr auto& WriteLightingMode = WriteValue<LightingMode>;

// out& PrintX(out, value)
inline constexpr auto& PrintU8 = PrintValue<std::uint8_t>;
inline constexpr auto& PrintUVCoord = PrintValue<UVCoord>;
inline constexpr auto& PrintTriangle = PrintValue<Triangle>;
inline constexpr auto& PrintVec3f = PrintValue<Vec3f>;
inline constexpr auto& PrintTuple2f = PrintValue<Tuple2f>;
inline constexpr auto& PrintTuple3f = PrintValue<Tuple3f>;
inline constexpr auto& PrintTuple4f = PrintValue<Tuple4f>;
// The text of a matrix starts with a line break and ends without one.
inline constexpr auto& PrintMat22f = PrintValue<Mat22f>;
inline constexpr auto& PrintMat33f = PrintValue<Mat33f>;
inline constexpr auto& PrintMat44f = PrintValue<Mat44f>;
inline constexpr auto& PrintColorRGB = PrintValue<ColorRGB>;
inline constexpr auto& PrintColorRGBA = PrintValue<ColorRGBA>;
inline constexpr auto& PrintQuatf = PrintValue<Quatf>;
inline constexpr auto& PrintTextureSlot = PrintValue<TextureSlot>;
// A number without a name prints as "Invalid Value! - " and the number.
inline constexpr auto& PrintApplyMode = PrintValue<ApplyMode>;
inline constexpr auto& PrintClampMode = PrintValue<ClampMode>;
inline constexpr auto& PrintFilterMode = PrintValue<FilterMode>;
inline constexpr auto& PrintAlphaFormat = PrintValue<AlphaFormat>;
inline constexpr auto& PrintKeyInterpolation = PrintValue<KeyInterpolation>;
inline constexpr auto& PrintPixelFormat = PrintValue<PixelFormat>;
inline constexpr auto& PrintMipmapUse = PrintValue<MipmapUse>;
inline constexpr auto& PrintPixelLayout = PrintValue<PixelLayout>;
inline constexpr auto& PrintVertexMode = PrintValue<VertexMode>;
inline constexpr auto& PrintLightingMode = PrintValue<LightingMode>;

}  // namespace nif
