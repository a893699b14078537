// Keeps the export options in the current user's registry. No failure is reported.
#pragma once

#include "plugins/exporter/settings.h"

namespace exporter {

// A value that is missing, of the wrong type or too long leaves its setting as it is.
void LoadSettings(ExporterSettings& settings);
void SaveSettings(const ExporterSettings& settings);

}  // namespace exporter
