// Makes blocks from the type names that files store.
#pragma once

#include <string_view>
#include <unordered_map>

#include "nif/core/links.h"

namespace nif {

using BlockCreator = NiObject* (*)();
using BlockCreatorMap = std::unordered_map<std::string_view, BlockCreator>;

// The creator of every class that is not abstract. Filled by the first call, from any thread.
const BlockCreatorMap& RegisterBlockCreators();

// Empty for a name that no such class has.
BlockRef<NiObject> CreateBlockByName(std::string_view type_name);

}  // namespace nif
