// The options of an export.
#pragma once

#include <cstdint>
#include <string>

namespace exporter {

struct ExporterSettings {
  std::int32_t version = 11;
  bool generateStrips = true;
  bool includeHidden = false;
  bool furnitureMarkers = true;  // Stored and shown, but read by no pass.
  bool exportLights = false;     // Likewise.
  bool vertexColors = true;
  std::string texturePrefix = "textures";
  bool exportCollision = true;
  bool remapIndices = true;
  float weldThreshold = 0.1F;
  bool exportSelected = false;
};

}  // namespace exporter
