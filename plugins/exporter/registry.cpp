#include "plugins/exporter/registry.h"

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <type_traits>

namespace exporter {
namespace {

constexpr char kKeyPath[] = R"(Software\Corvane\Brackenfold)";
constexpr char kVersionName[] = "ekw_ver";
constexpr char kPrefixName[] = "ekw_tprefix";

struct StoredFlag {
  const char* name;
  bool ExporterSettings::*setting;
};

constexpr StoredFlag kFlags[] = {
    {"ekw_tristrips", &ExporterSettings::generateStrips},
    {"ekw_hidden", &ExporterSettings::includeHidden},
    {"ekw_furn", &ExporterSettings::furnitureMarkers},
    {"ekw_lights", &ExporterSettings::exportLights},
    {"ekw_vcolors", &ExporterSettings::vertexColors},
    {"ekw_coll", &ExporterSettings::exportCollision},
    {"ekw_remap", &ExporterSettings::remapIndices},
};

using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&RegCloseKey)>;

// Creates the key when it is missing. Null on failure.
Key OpenKey() {
  HKEY key = nullptr;
  const bool opened = RegCreateKeyA(HKEY_CURRENT_USER, kKeyPath, &key) == ERROR_SUCCESS;
  return {opened ? key : nullptr, RegCloseKey};
}

bool Query(HKEY key, const char* name, DWORD wanted_type, void* data, DWORD size) {
  DWORD type = REG_NONE;
  const LSTATUS status =
      RegQueryValueExA(key, name, nullptr, &type, static_cast<BYTE*>(data), &size);
  return status == ERROR_SUCCESS && type == wanted_type;
}

void ReadRegistryString(HKEY key, const char* name, std::string& text) {
  // The registry does not make sure that a string has its terminator.
  std::array<char, MAX_PATH> stored{};
  const bool found = Query(key, name, REG_SZ, stored.data(), stored.size());
  if (found && stored.back() == '\0') text = stored.data();
}

void ReadRegistryFlag(HKEY key, const char* name, bool& flag) {
  DWORD stored = 0;
  if (Query(key, name, REG_DWORD, &stored, sizeof stored)) flag = stored != 0;
}

void Write(HKEY key, const char* name, DWORD number) {
  RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
}

void Write(HKEY key, const char* name, const std::string& text) {
  RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>(text.size() + 1));
}

}  // namespace

void LoadSettings(ExporterSettings& settings) {
  const Key key = OpenKey();
  if (!key) return;
  for (const auto [name, setting] : kFlags) ReadRegistryFlag(key.get(), name, settings.*setting);
  ReadRegistryString(key.get(), kPrefixName, settings.texturePrefix);
}

void SaveSettings(const ExporterSettings& settings) {
  const Key key = OpenKey();
  if (!key) return;
  Write(key.get(), kVersionName, settings.version);
  for (const auto [name, setting] : kFlags) Write(key.get(), name, settings.*setting ? 1 : 0);
  Write(key.get(), kPrefixName, settings.texturePrefix);
}

}  // namespace exporter
