#include "host/shell/robot.h"

#include <windowsx.h>

#include <exception>
#include <stdexcept>

#include "host/shell/window_text.h"

namespace host {
namespace {

constexpr int kMessageTextId = 0xFFFF;

HWND UsableControl(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  if (!IsWindowEnabled(control) || !(GetWindowStyle(control) & WS_VISIBLE)) {
    throw std::runtime_error("Control " + std::to_string(id) + " is missing, hidden or disabled.");
  }
  return control;
}

// Catches each dialog as it comes up. A hook has no parameter, so there is one watch at a time.
class DialogWatch {
 public:
  explicit DialogWatch(const std::function<void(HWND)>& answer)
      : answer_(answer),
        hook_(SetWindowsHookExA(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId())) {
    if (!hook_) throw std::runtime_error("Dialogs cannot be watched.");
    current = this;
  }
  DialogWatch(const DialogWatch&) = delete;
  DialogWatch& operator=(const DialogWatch&) = delete;
  ~DialogWatch() { UnhookWindowsHookEx(hook_); }

  void RethrowFailure() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  static LRESULT CALLBACK AfterMessage(int code, WPARAM wparam, LPARAM lparam) {
    const auto& sent = *reinterpret_cast<CWPRETSTRUCT*>(lparam);
    if (code == HC_ACTION && sent.message == WM_INITDIALOG) {
      // A timer fires once the dialog is shown and waits for input.
      SetTimer(sent.hwnd, reinterpret_cast<UINT_PTR>(current), USER_TIMER_MINIMUM, Answer);
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }

  static void CALLBACK Answer(HWND dialog, UINT /*message*/, UINT_PTR timer, DWORD /*time*/) {
    KillTimer(dialog, timer);
    try {
      current->answer_(dialog);
    } catch (...) {  // It must not pass through the dialog's message loop.
      current->failure_ = std::current_exception();
    }
    if (IsWindowVisible(dialog)) EndDialog(dialog, IDCANCEL);
  }

  static inline DialogWatch* current = nullptr;

  const std::function<void(HWND)>& answer_;
  HHOOK hook_;
  std::exception_ptr failure_;
};

}  // namespace

void Click(HWND dialog, int id) { SendMessageA(UsableControl(dialog, id), BM_CLICK, 0, 0); }

void Pick(HWND dialog, int id, const std::string& item) {
  HWND list = UsableControl(dialog, id);
  const int index = ComboBox_FindStringExact(list, -1, item.c_str());
  if (index == CB_ERR) throw std::runtime_error("The list has no item \"" + item + "\".");
  ComboBox_SetCurSel(list, index);
  FORWARD_WM_COMMAND(dialog, id, list, CBN_SELCHANGE, SendMessageA);
}

void Type(HWND dialog, int id, const std::string& keys) {
  HWND edit = UsableControl(dialog, id);
  SetFocus(edit);
  Edit_SetSel(edit, 0, -1);
  SendMessageA(edit, WM_CLEAR, 0, 0);
  for (const char key : keys) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(key), 0);
}

std::string MessageOf(HWND box) { return TextOf(GetDlgItem(box, kMessageTextId)); }

void AnswerDialogs(const std::function<void()>& work, const std::function<void(HWND)>& answer) {
  DialogWatch watch(answer);
  work();
  watch.RethrowFailure();
}

}  // namespace host
