// Reads the whole text of a window or control.
#pragma once

#include <windows.h>

#include <string>

namespace host {

inline std::string TextOf(HWND window) {
  std::string text(GetWindowTextLengthA(window) + 1, '\0');
  text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size())));
  return text;
}

}  // namespace host
