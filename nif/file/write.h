// Writing a block, and all that its counted links reach, as a whole file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <vector>

#include "nif/core/links.h"

namespace nif {

using TypeIndexMap = IndexMap<BlockType>;

// Numbers depth first: each block before those it links to, but a rigid body after them. Returns
// the type index of each block that it numbered, which saves a second pass over them.
std::vector<std::uint16_t> NumberBlocks(const BlockRef<NiObject>& root, TypeIndexMap& types,
                                        BlockIndexMap& indices);

// Throws a std::runtime_error if the file can't be written, or if a list doesn't fit its count.
// A file that was there is then left as it was.
void WriteBlockTree(const std::filesystem::path& file_name, const BlockRef<NiObject>& root,
                    NifVersion version, std::uint32_t user_version);

// The stream must be binary.
void WriteBlockTreeToStream(std::ostream& out, const BlockRef<NiObject>& root, NifVersion version,
                            std::uint32_t user_version);

}  // namespace nif
