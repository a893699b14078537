#include "plugins/exporter/options_dialog.h"

#include <windows.h>

#include <shellapi.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "host/sdk/controls.h"
#include "plugins/common/module.h"
#include "plugins/exporter/resource.h"

namespace exporter {
namespace {

using TextBuffer = std::array<char, MAX_PATH>;

struct CheckBox {
  int id;
  bool ExporterSettings::*setting;
};

constexpr CheckBox kCheckBoxes[] = {
    {IDC_GENERATE_STRIPS, &ExporterSettings::generateStrips},
    {IDC_INCLUDE_HIDDEN, &ExporterSettings::includeHidden},
    {IDC_FURNITURE_MARKERS, &ExporterSettings::furnitureMarkers},
    {IDC_LIGHTS, &ExporterSettings::exportLights},
    {IDC_VERTEX_COLORS, &ExporterSettings::vertexColors},
    {IDC_EXPORT_COLLISION, &ExporterSettings::exportCollision},
    {IDC_REMAP_INDICES, &ExporterSettings::remapIndices},
};

void ShowSettings(HWND dialog, const ExporterSettings& settings) {
  for (const auto [id, setting] : kCheckBoxes) {
    CheckDlgButton(dialog, id, settings.*setting ? BST_CHECKED : BST_UNCHECKED);
  }
  SetDlgItemTextA(dialog, IDC_TEXTURE_PREFIX, settings.texturePrefix.c_str());

  TextBuffer threshold{};
  std::snprintf(threshold.data(), threshold.size(), "%.4f", settings.weldThreshold);
  SetDlgItemTextA(dialog, IDC_WELD_THRESHOLD, threshold.data());
}

std::string ItemText(HWND dialog, int id) {
  TextBuffer text{};
  GetDlgItemTextA(dialog, id, text.data(), text.size());
  return text.data();
}

void TakeSettings(HWND dialog, ExporterSettings& settings) {
  for (const auto [id, setting] : kCheckBoxes) {
    settings.*setting = IsDlgButtonChecked(dialog, id) != BST_UNCHECKED;
  }
  settings.texturePrefix = ItemText(dialog, IDC_TEXTURE_PREFIX);
  settings.weldThreshold = std::strtof(ItemText(dialog, IDC_WELD_THRESHOLD).c_str(), nullptr);
}

void OnClick(HWND dialog, int id) {
  switch (id) {
    case IDOK:
      TakeSettings(dialog,
                   *reinterpret_cast<ExporterSettings*>(GetWindowLongPtrA(dialog, DWLP_USER)));
      EndDialog(dialog, IDOK);
      break;
    case IDCANCEL:
      EndDialog(dialog, IDCANCEL);
      break;
    case IDC_WEB_ADDRESS:
      ShellExecuteA(dialog, "open", WEB_ADDRESS, nullptr, nullptr, SW_SHOWDEFAULT);
      break;
  }
}

INT_PTR CALLBACK ExportOptionsDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lparam);
      host::CenterWindow(dialog, GetParent(dialog));
      ShowSettings(dialog, *reinterpret_cast<ExporterSettings*>(lparam));
      return TRUE;
    case WM_CLOSE:
      EndDialog(dialog, IDCANCEL);
      return TRUE;
    case WM_COMMAND:
      if (HIWORD(wparam) == BN_CLICKED) OnClick(dialog, LOWORD(wparam));
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

bool AskForOptions(ExporterSettings& settings) {
  const INT_PTR result =
      DialogBoxParamA(plugins::ModuleInstance(), MAKEINTRESOURCEA(IDD_OPTIONS), GetActiveWindow(),
                      ExportOptionsDlgProc, reinterpret_cast<LPARAM>(&settings));
  if (result <= 0) throw std::runtime_error("The export options could not be shown.");
  return result == IDOK;
}

}  // namespace exporter
