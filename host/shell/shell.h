// The stand-in host's window, which puts a scene behind the Interface that plug-ins are given.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "host/scene/scene.h"
#include "host/sdk/plugin.h"
#include "host/shell/module.h"

namespace host {

// It lists the nodes that the scene has when it is made, and has room for one rollup page.
class Shell final : public Interface {
 public:
  explicit Shell(Scene& scene);
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;
  ~Shell() override;

  // Selects these nodes and no others.
  void Select(std::initializer_list<const Node*> nodes);

  // Closes the utility that is open, if any, and returns the page of the new one.
  HWND OpenUtility(const Module& module);
  void CloseUtility();

  // Returns what DoExport does.
  int Export(const Module& module, const std::string& file, BOOL suppress_prompts,
             DWORD options = 0);

  void Show();

  // Lets the user work in the window until they press the button, or close it, which gives false.
  bool WaitForExportButton();

  INode* GetRootNode() override { return scene_.GetRootNode(); }
  int GetSelNodeCount() override { return scene_.GetSelNodeCount(); }
  INode* GetSelNode(int index) override { return scene_.GetSelNode(index); }

  HWND AddRollupPage(HINSTANCE module, const char* dialog_template, DLGPROC procedure,
                     const char* title, LPARAM parameter, DWORD flags, int category) override;
  void DeleteRollupPage(HWND page) override;
  void RollupMouseMessage(HWND page, UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  static INT_PTR CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  bool OnMessage(UINT message, WPARAM wparam);

  HWND Item(int id) const { return GetDlgItem(window_, id); }
  void ListNodes();
  void OnSelectionChange();
  void StretchToWindow();
  void OnScroll(int action, int thumb);
  void ScrollTo(int offset);

  Scene& scene_;
  HWND window_;
  std::vector<Node*> listed_nodes_;
  bool export_pressed_ = false;

  IUtil util_;
  UtilityObj* utility_ = nullptr;
  HWND page_ = nullptr;
  int scroll_offset_ = 0;
  int grabbed_y_ = 0;  // Where on the page the mouse went down.
};

}  // namespace host
