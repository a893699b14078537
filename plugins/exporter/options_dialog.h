// The modal dialog in which the artist sets the export options.
#pragma once

#include "plugins/exporter/settings.h"

namespace exporter {

// Returns whether the artist chose Export; only then has `settings` changed. Throws
// std::runtime_error when the dialog cannot be shown.
bool AskForOptions(ExporterSettings& settings);

}  // namespace exporter
