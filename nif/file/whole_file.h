// Writing a file so that it is there whole or not at all.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>

namespace nif {

// Lets `write` fill a file beside `file_name`, then renames that over it. After any failure, also
// one that `write` throws, the old file is intact and no other is left. A failure of the file
// system is a std::runtime_error that names the file and the reason.
void WriteWholeOrNothing(const std::filesystem::path& file_name,
                         const std::function<void(std::ostream&)>& write);

}  // namespace nif
