// The host's own dialog controls: the edit box "CustEdit" and the arrows "SpinnerControl".
#pragma once

#include <windows.h>

namespace host {

// A spinner sends this to its dialog when its value is set. The low word of wParam is its id.
inline constexpr UINT CC_SPINNER_CHANGE = WM_USER + 600;

// A number that the user types into an edit box or steps with the arrows beside it.
class ISpinnerControl {
 public:
  virtual float GetFVal() = 0;

  // Limits `value` to the spinner's range.
  virtual void SetValue(float value, BOOL notify) = 0;

 protected:
  ~ISpinnerControl() = default;
};

// Lets the dialog templates of `module` use the two controls.
void InitCustomControls(HINSTANCE module);

// Joins two controls of `dialog`. An arrow changes the value by `scale`.
ISpinnerControl* SetupFloatSpinner(HWND dialog, int spinner_id, int edit_id, float minimum,
                                   float maximum, float value, float scale);
void ReleaseISpinner(ISpinnerControl* spinner);

// Centres on the screen when `parent` is null, and keeps the window on it in any case.
void CenterWindow(HWND window, HWND parent);

}  // namespace host
