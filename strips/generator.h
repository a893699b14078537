// Turns a list of triangles into triangle strips that are short and kind to the vertex cache.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace strips {

using Index = std::uint16_t;
using Indices = std::vector<Index>;

inline constexpr std::size_t kDefaultCacheSize = 16;

// `triangles` holds three indices for each triangle. Every triangle with three different indices
// appears in exactly one strip, with its winding; the others are dropped. A strip may repeat an
// index to turn a corner, but one of a single triangle has just three. The strips are ordered for a
// first-in-first-out cache of `cache_size` vertices.
std::vector<Indices> MakeStrips(std::span<const Index> triangles, std::size_t cache_size);

// Such strips in one, joined by degenerate triangles. A join takes two indices. A strip that would
// begin at an odd place, and there draw its triangles the other way round, is reordered to fit or
// else takes one index more.
Indices MakeStitchedStrip(std::span<const Index> triangles, std::size_t cache_size);

// The triangles that `strip` draws, three indices each, without the degenerate ones.
Indices Unstrip(std::span<const Index> strip);

}  // namespace strips
