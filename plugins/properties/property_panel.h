// The page that shows the collision settings of the one selected node, and writes each change
// straight into that node's user properties.
#pragma once

#include <windows.h>

#include <map>

#include "host/sdk/controls.h"
#include "host/sdk/plugin.h"
#include "plugins/properties/combo_box.h"

namespace plugins {

class PropertyPanel final : public host::UtilityObj {
 public:
  // There is one panel, which lives as long as the module.
  static PropertyPanel& Instance();

  void BeginEditParams(host::Interface* host, host::IUtil* util) override;
  void EndEditParams(host::Interface* host, host::IUtil* util) override;
  void SelectionSetChanged(host::Interface* host, host::IUtil* util) override;
  void DeleteThis() override {}
  void SetStartupParam(const char* /*parameter*/) override {}

 private:
  PropertyPanel() = default;

  void RefreshPanel();
  void EnablePanelControls(bool object, bool havok) const;
  void ShowNode();

  static INT_PTR CALLBACK PageProc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
  BOOL PanelDlgProc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
  void OnCommand(int id, int notification);
  void OnSpinnerChange(int id);

  // All null while the panel is closed.
  HWND page_ = nullptr;
  host::Interface* host_ = nullptr;
  host::INode* node_ = nullptr;  // Also null unless exactly one node is selected.

  // By control id.
  std::map<int, host::ISpinnerControl*> spinners_;
  std::map<int, ComboBox> lists_;
};

}  // namespace plugins
