#include "nif/file/whole_file.h"

#include <cerrno>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace nif {
namespace {

namespace fs = std::filesystem;

// Streams tell no reason, but the calls beneath them leave one in errno.
void RequireGood(const std::ios& stream) {
  if (stream.fail())
    throw fs::filesystem_error("", {errno != 0 ? errno : EIO, std::generic_category()});
}

void Fill(const fs::path& path, const std::function<void(std::ostream&)>& write) {
  errno = 0;
  std::ofstream out(path, std::ios::binary);
  RequireGood(out);
  write(out);
  out.close();
  RequireGood(out);
}

// Renaming needs no right to the file itself, but one that is protected or in use must stay.
void RequireWritable(const fs::path& path) {
  errno = 0;
  RequireGood(std::ofstream(path, std::ios::binary | std::ios::app));
}

class TemporaryFile {
 public:
  // The name is not the target's with more added, which could be too long.
  explicit TemporaryFile(const fs::path& directory) {
    std::random_device random;
    path_ = directory / (".nif-" + std::to_string(random()) + std::to_string(random()) + ".tmp");
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }

  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

void Replace(fs::path target, const std::function<void(std::ostream&)>& write) {
  const fs::file_status old = fs::status(target);
  // A device or a pipe has no content to protect, and must not be renamed over.
  if (fs::exists(old) && !fs::is_regular_file(old)) return Fill(target, write);

  // A link is written through, not replaced. Asking for the status has ruled out a ring of them.
  while (fs::is_symlink(target)) target = target.parent_path() / fs::read_symlink(target);
  if (fs::exists(old)) RequireWritable(target);

  const TemporaryFile temporary(target.parent_path());
  Fill(temporary.Path(), [&](std::ostream& out) {
    std::error_code ignored;  // Not every file system has permissions.
    if (fs::exists(old)) fs::permissions(temporary.Path(), old.permissions(), ignored);
    write(out);
  });
  fs::rename(temporary.Path(), target);
}

}  // namespace

void WriteWholeOrNothing(const fs::path& file_name,
                         const std::function<void(std::ostream&)>& write) {
  try {
    Replace(file_name, write);
  } catch (const fs::filesystem_error& error) {
    throw std::runtime_error("Cannot write \"" + file_name.string() +
                             "\": " + error.code().message());
  }
}

}  // namespace nif
