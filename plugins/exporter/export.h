// A whole export, from the host's scene to the file.
#pragma once

#include <filesystem>

#include "host/sdk/node.h"
#include "plugins/exporter/settings.h"

namespace exporter {

// Writes the scene as a NIF file of version 20.0.0.5 and user version 11. A failure throws a
// std::exception whose message is for the artist, and leaves any file at `path` as it was.
void ExportToFile(host::IScene& scene, const ExporterSettings& settings,
                  const std::filesystem::path& path);

}  // namespace exporter
