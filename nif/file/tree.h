// Searching and merging trees of blocks. Every walk ends, whatever rings or shared blocks it meets.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "nif/scene/node.h"

namespace nif {

// The first block of exactly that type, depth first along the counted links.
BlockRef<NiObject> FindFirstOfType(const BlockRef<NiObject>& start, const BlockType& type);

// Every block of exactly that type, ordered by address, once for each path that leads to it. A few
// dozen blocks can be linked along more paths than memory could list: where sharing adds millions,
// each block is listed once.
std::vector<BlockRef<NiObject>> FindAllOfType(const BlockRef<NiObject>& start,
                                              const BlockType& type);

// Enters `root` and the nodes below it, parents first. Of those with one name the last remains.
void MapNodesByName(std::map<std::string, BlockRef<NiAVObject>>& nodes,
                    const BlockRef<NiNode>& root);

// Follows `source` down as far as nodes of `target` have the same names, and moves each object
// without a match to the node of its parent's name. Of a source root without a match, the children
// go to `target` itself.
void MergeTrees(const BlockRef<NiNode>& target, const BlockRef<NiAVObject>& source);

}  // namespace nif
