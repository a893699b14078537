// A combo box of a dialog.
#pragma once

#include <windows.h>
#include <windowsx.h>

namespace plugins {

class ComboBox {
 public:
  void Attach(HWND window) { window_ = window; }

  int Count() const { return ComboBox_GetCount(window_); }

  // Sends no notification.
  void Select(int index) const { ComboBox_SetCurSel(window_, index); }

  // -1 when no item is current.
  int Selection() const { return ComboBox_GetCurSel(window_); }

  int AddItem(const char* text) const { return ComboBox_AddString(window_, text); }

 private:
  HWND window_ = nullptr;
};

}  // namespace plugins
