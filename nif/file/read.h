// Reading whole files. Whatever the bytes, the result is blocks or a std::runtime_error.
//
// Streams must be binary, and need not be able to seek.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "nif/core/links.h"

namespace nif {

// Every block of the file, by index, with its links resolved and skeletons in their bind pose.
std::vector<BlockRef<NiObject>> ReadBlockList(const std::filesystem::path& file_name);
std::vector<BlockRef<NiObject>> ReadBlockListFromStream(std::istream& in);

// The top of the tree that the first scene object stands in; else block 0, if there is one.
BlockRef<NiObject> FindTreeRoot(const std::vector<BlockRef<NiObject>>& blocks);

// The root of the file. The form that opens one prints its name on standard output.
BlockRef<NiObject> ReadBlockTree(const std::filesystem::path& file_name);
BlockRef<NiObject> ReadBlockTreeFromStream(std::istream& in);

}  // namespace nif
