// The class that the Tarnwick module offers the host, and the steps of an export that need Windows.

#include <windows.h>

#include <exception>
#include <new>
#include <string>

#include "plugins/common/module.h"
#include "plugins/exporter/errors.h"
#include "plugins/exporter/export.h"
#include "plugins/exporter/options_dialog.h"
#include "plugins/exporter/registry.h"
#include "plugins/exporter/resource.h"

namespace exporter {
namespace {

constexpr host::Class_ID kSceneExporterClass{0xA57FF0A4, 0xA0374FFB};

// They outlive an export, so a value that the registry lacks stays as it was last time.
ExporterSettings settings;

// Empty when `text` is not valid in that code page.
std::wstring Widen(const char* text, UINT code_page) {
  const int size = MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
  std::wstring wide(size, L'\0');
  MultiByteToWideChar(code_page, 0, text, -1, wide.data(), size);
  if (!wide.empty()) wide.pop_back();  // The terminator.
  return wide;
}

void Export(const char* name, host::IScene& scene, bool prompt, DWORD options) {
  LoadSettings(settings);
  if (prompt) {
    if (!AskForOptions(settings)) return;
    SaveSettings(settings);
  }
  settings.exportSelected = (options & host::kExportSelected) != 0;
  // Not every standard library reads a narrow path in the ANSI code page.
  ExportToFile(scene, settings, Widen(name, CP_ACP));
}

// A message names a file in UTF-8, but a node in the host's ANSI text, which seldom passes for it.
void ShowError(const char* message) {
  std::wstring text = Widen(message, CP_UTF8);
  if (text.empty()) text = Widen(message, CP_ACP);
  MessageBoxW(nullptr, text.c_str(), L"Export Error", MB_OK);
}

class SceneExporter final : public host::SceneExport {
 public:
  int ExtCount() override { return 1; }
  const char* Ext(int /*index*/) override { return "nif"; }
  const char* LongDesc() override { return "Gambryo File"; }
  const char* ShortDesc() override { return LongDesc(); }
  const char* AuthorName() override { return "The Tarnwick authors"; }
  const char* CopyrightMessage() override { return WEB_ADDRESS; }
  const char* OtherMessage1() override { return WEB_ADDRESS; }
  const char* OtherMessage2() override { return WEB_ADDRESS; }
  unsigned int Version() override { return settings.version; }
  void ShowAbout(HWND /*parent*/) override {}
  BOOL SupportsOptions(int /*extension*/, DWORD /*options*/) override { return TRUE; }

  // To cancel is no failure.
  int DoExport(const char* name, host::ExpInterface* /*services*/, host::Interface* host,
               BOOL suppress_prompts, DWORD options) override {
    try {
      Export(name, *host, !suppress_prompts, options);
      return TRUE;
    } catch (const std::exception& error) {
      ShowError(error.what());
    } catch (...) {
      ShowError(kUnknownError);
    }
    return FALSE;
  }
};

class SceneExporterClassDesc final : public plugins::ModuleClassDesc {
 public:
  void* Create(BOOL /*loading*/) override {
    return static_cast<host::SceneExport*>(new (std::nothrow) SceneExporter);
  }
  host::SClass_ID SuperClassID() override { return host::kSceneExportSuperClass; }
  host::Class_ID ClassID() override { return kSceneExporterClass; }
  const char* InternalName() override { return "Tarnwick"; }
};

SceneExporterClassDesc class_desc;

}  // namespace
}  // namespace exporter

host::ClassDesc2& plugins::ModuleClass() { return exporter::class_desc; }
