// What the passes of one export share.
#pragma once

#include "host/sdk/node.h"
#include "nif/nif.h"
#include "plugins/exporter/settings.h"

namespace exporter {

struct ExportContext {
  host::IScene& scene;
  const ExporterSettings& settings;
  nif::BlockRef<nif::NiNode> root;
};

}  // namespace exporter
