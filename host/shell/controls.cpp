#include "host/shell/controls.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "host/sdk/controls.h"
#include "host/shell/window_text.h"

namespace host {
namespace {

int spinners_in_use = 0;
WNDPROC plain_edit_procedure = nullptr;

// A "CustEdit" is an edit box whose look the host decides, whatever the template says.
LRESULT CALLBACK CustEditProc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    LONG& style = reinterpret_cast<CREATESTRUCTA*>(lparam)->style;
    style |= WS_BORDER | ES_AUTOHSCROLL;
    SetWindowLongA(edit, GWL_STYLE, style & ~WS_VISIBLE);  // It is shown once it has been made.
  }
  return CallWindowProcA(plain_edit_procedure, edit, message, wparam, lparam);
}

RECT WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// Six significant digits, which a float always holds.
std::string Format(float value) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%g", value);
  return text.data();
}

std::optional<float> Parse(const std::string& text) {
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  const std::size_t used = end - text.c_str();
  const bool whole = used > 0 && text.find_first_not_of(' ', used) == std::string::npos;
  return whole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

class Spinner final : public ISpinnerControl {
 public:
  Spinner(HWND window, HWND edit, float minimum, float maximum, float scale)
      : window_(window), edit_(edit), minimum_(minimum), maximum_(maximum), scale_(scale) {
    // Templates let the two overlap, and the narrow ones have no pixel to spare for margins.
    const RECT own = WindowRect(window_);
    const RECT box = WindowRect(edit_);
    SetWindowPos(edit_, nullptr, 0, 0, own.left - box.left, box.bottom - box.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageA(edit_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);

    arrows_ = CreateWindowA(UPDOWN_CLASSA, "", WS_CHILD | WS_VISIBLE, 0, 0, own.right - own.left,
                            own.bottom - own.top, window_, nullptr, nullptr, nullptr);
    SendMessageA(arrows_, UDM_SETRANGE32, -1, 1);  // Rising upwards; it never leaves 0.
    EnableWindow(arrows_, IsWindowEnabled(window_));

    SetWindowSubclass(window_, OnArrowsMessage, 0, reinterpret_cast<DWORD_PTR>(this));
    SetWindowSubclass(edit_, OnEditMessage, 0, reinterpret_cast<DWORD_PTR>(this));
    ++spinners_in_use;
  }
  Spinner(const Spinner&) = delete;
  Spinner& operator=(const Spinner&) = delete;

  ~Spinner() {
    RemoveWindowSubclass(edit_, OnEditMessage, 0);
    RemoveWindowSubclass(window_, OnArrowsMessage, 0);
    DestroyWindow(arrows_);
    --spinners_in_use;
  }

  float GetFVal() override { return value_; }

  void SetValue(float value, BOOL notify) override {
    value_ = std::fmin(std::fmax(value, minimum_), maximum_);  // Unlike std::clamp, drops a NaN.
    Show();
    if (!notify) return;
    SendMessageA(GetParent(window_), CC_SPINNER_CHANGE, MAKEWPARAM(GetDlgCtrlID(window_), 0),
                 reinterpret_cast<LPARAM>(this));
  }

 private:
  static LRESULT CALLBACK OnArrowsMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                          UINT_PTR /*id*/, DWORD_PTR data) {
    auto& self = *reinterpret_cast<Spinner*>(data);
    if (message == WM_ENABLE) EnableWindow(self.arrows_, wparam != 0);
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lparam)->code == UDN_DELTAPOS) {
      self.Step(reinterpret_cast<NMUPDOWN*>(lparam)->iDelta);
      return TRUE;  // Keeps the arrows' own position where it is.
    }
    return DefSubclassProc(window, message, wparam, lparam);
  }

  static LRESULT CALLBACK OnEditMessage(HWND edit, UINT message, WPARAM wparam, LPARAM lparam,
                                        UINT_PTR /*id*/, DWORD_PTR data) {
    // Enter would otherwise press the dialog's default button.
    if (message == WM_GETDLGCODE && wparam == VK_RETURN) return DLGC_WANTMESSAGE;

    const bool enter = message == WM_CHAR && wparam == VK_RETURN;
    if (enter || message == WM_KILLFOCUS) reinterpret_cast<Spinner*>(data)->TakeTypedText();
    return enter ? 0 : DefSubclassProc(edit, message, wparam, lparam);
  }

  void Show() {
    SetWindowTextA(edit_, Format(value_).c_str());  // Also clears the box's modified flag.
  }

  // Passing through the box is no change: its text may be rounded, or limited to the range.
  void TakeTypedText() {
    if (!SendMessageA(edit_, EM_GETMODIFY, 0, 0)) return;
    if (const std::optional<float> typed = Parse(TextOf(edit_))) return SetValue(*typed, TRUE);
    Show();
  }

  // Goes through text so that rounding errors do not add up over many steps.
  void Step(int steps) {
    TakeTypedText();
    const float stepped = value_ + static_cast<float>(steps) * scale_;
    SetValue(Parse(Format(stepped)).value_or(value_), TRUE);
  }

  HWND window_;
  HWND edit_;
  HWND arrows_ = nullptr;
  float minimum_, maximum_, scale_;
  float value_ = 0;
};

// Where something of `size` starts when it is centred on one span and kept within another.
LONG CenteredStart(LONG size, LONG from, LONG to, LONG lowest, LONG highest) {
  return std::max(lowest, std::min((from + to - size) / 2, highest - size));
}

}  // namespace

int SpinnersInUse() { return spinners_in_use; }

void InitCustomControls(HINSTANCE module) {
  WNDCLASSA edit{};
  GetClassInfoA(nullptr, WC_EDITA, &edit);
  plain_edit_procedure = edit.lpfnWndProc;
  edit.style &= ~CS_GLOBALCLASS;
  edit.lpfnWndProc = CustEditProc;
  edit.hInstance = module;
  edit.lpszClassName = "CustEdit";
  RegisterClassA(&edit);

  WNDCLASSA spinner{};
  spinner.lpfnWndProc = DefWindowProcA;
  spinner.hInstance = module;
  spinner.lpszClassName = "SpinnerControl";
  RegisterClassA(&spinner);
}

ISpinnerControl* SetupFloatSpinner(HWND dialog, int spinner_id, int edit_id, float minimum,
                                   float maximum, float value, float scale) {
  auto* spinner = new Spinner(GetDlgItem(dialog, spinner_id), GetDlgItem(dialog, edit_id), minimum,
                              maximum, scale);
  spinner->SetValue(value, FALSE);
  return spinner;
}

void ReleaseISpinner(ISpinnerControl* spinner) { delete static_cast<Spinner*>(spinner); }

void CenterWindow(HWND window, HWND parent) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoA(MonitorFromWindow(parent, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT screen = monitor.rcWork;
  const RECT over = parent ? WindowRect(parent) : screen;
  const RECT own = WindowRect(window);
  SetWindowPos(
      window, nullptr,
      CenteredStart(own.right - own.left, over.left, over.right, screen.left, screen.right),
      CenteredStart(own.bottom - own.top, over.top, over.bottom, screen.top, screen.bottom), 0, 0,
      SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace host
