#include "host/shell/shell.h"

#include <windowsx.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "host/sdk/controls.h"
#include "host/shell/resource.h"

namespace host {
namespace {

constexpr int kMargin = 5;  // In pixels, as is a line.
constexpr int kScrollLine = 20;
constexpr std::size_t kIndent = 4;

int Height(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  return rect.bottom;
}

void SetHeight(HWND window, int height) {
  RECT rect{};
  GetWindowRect(window, &rect);
  SetWindowPos(window, nullptr, 0, 0, rect.right - rect.left, height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

Shell::Shell(Scene& scene)
    : scene_(scene),
      window_(CreateDialogA(nullptr, MAKEINTRESOURCEA(IDD_SHELL), nullptr, WindowProc)) {
  if (!window_) throw std::runtime_error("The host's window could not be made.");
  SetWindowLongPtrA(window_, DWLP_USER, reinterpret_cast<LONG_PTR>(this));
  ListNodes();
}

Shell::~Shell() {
  CloseUtility();
  DestroyWindow(window_);
}

void Shell::Select(std::initializer_list<const Node*> nodes) {
  for (std::size_t row = 0; row < listed_nodes_.size(); ++row) {
    const bool wanted = std::ranges::find(nodes, listed_nodes_[row]) != nodes.end();
    ListBox_SetSel(Item(IDC_NODES), wanted, row);
  }
  OnSelectionChange();
}

HWND Shell::OpenUtility(const Module& module) {
  CloseUtility();
  utility_ = &module.CreateUtility();
  utility_->BeginEditParams(this, &util_);
  return page_;
}

void Shell::CloseUtility() {
  if (UtilityObj* utility = std::exchange(utility_, nullptr)) {
    utility->EndEditParams(this, &util_);
    utility->DeleteThis();
  }
}

int Shell::Export(const Module& module, const std::string& file, BOOL suppress_prompts,
                  DWORD options) {
  ExpInterface services;
  return module.CreateExporter()->DoExport(file.c_str(), &services, this, suppress_prompts,
                                           options);
}

void Shell::Show() {
  const int screen_height = GetSystemMetrics(SM_CYFULLSCREEN);
  if (Height(window_) > screen_height) SetHeight(window_, screen_height);
  CenterWindow(window_, nullptr);
  ShowWindow(window_, SW_SHOW);
}

bool Shell::WaitForExportButton() {
  MSG message{};
  while (!export_pressed_ && GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageA(window_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  SetFocus(Item(IDC_EXPORT));  // Completes a number that is still being typed.
  return std::exchange(export_pressed_, false);
}

HWND Shell::AddRollupPage(HINSTANCE module, const char* dialog_template, DLGPROC procedure,
                          const char* title, LPARAM parameter, DWORD /*flags*/, int /*category*/) {
  SetDlgItemTextA(window_, IDC_ROLLUP_TITLE, title);
  page_ = CreateDialogParamA(module, dialog_template, Item(IDC_ROLLUP), procedure, parameter);
  // Lets the Tab key into the page.
  SetWindowLongA(page_, GWL_EXSTYLE, GetWindowLongA(page_, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
  ScrollTo(0);
  return page_;
}

void Shell::DeleteRollupPage(HWND page) {
  DestroyWindow(page);
  page_ = nullptr;
  SetDlgItemTextA(window_, IDC_ROLLUP_TITLE, "");
}

void Shell::RollupMouseMessage(HWND page, UINT message, WPARAM /*wparam*/, LPARAM lparam) {
  if (message == WM_LBUTTONDOWN) {
    grabbed_y_ = GET_Y_LPARAM(lparam);
    SetCapture(page);
  } else if (message == WM_LBUTTONUP) {
    ReleaseCapture();
  } else if (GetCapture() == page) {
    ScrollTo(scroll_offset_ + grabbed_y_ - GET_Y_LPARAM(lparam));
  }
}

INT_PTR CALLBACK Shell::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM /*lparam*/) {
  auto* self = reinterpret_cast<Shell*>(GetWindowLongPtrA(window, DWLP_USER));
  return self && self->OnMessage(message, wparam);
}

bool Shell::OnMessage(UINT message, WPARAM wparam) {
  switch (message) {
    case WM_COMMAND:
      if (wparam == MAKEWPARAM(IDC_NODES, LBN_SELCHANGE)) OnSelectionChange();
      if (wparam == MAKEWPARAM(IDC_EXPORT, BN_CLICKED)) export_pressed_ = true;
      return true;
    case WM_SIZE:
      StretchToWindow();
      return true;
    case WM_VSCROLL:
      OnScroll(LOWORD(wparam), HIWORD(wparam));
      return true;
    case WM_CLOSE:
      PostQuitMessage(0);
      return true;
    default:
      return false;
  }
}

void Shell::ListNodes() {
  std::vector<std::pair<Node*, std::size_t>> pending;  // With their depth; the next one is last.
  const auto add_children = [&](Node& parent, std::size_t depth) {
    for (int i = parent.NumberOfChildren(); i-- > 0;) {
      pending.emplace_back(static_cast<Node*>(parent.GetChildNode(i)), depth);
    }
  };
  add_children(scene_.Root(), 0);
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    const std::string line = std::string(depth * kIndent, ' ') + node->name;
    ListBox_SetSel(Item(IDC_NODES), node->selected,
                   ListBox_AddString(Item(IDC_NODES), line.c_str()));
    listed_nodes_.push_back(node);
    add_children(*node, depth + 1);
  }
}

void Shell::OnSelectionChange() {
  for (std::size_t row = 0; row < listed_nodes_.size(); ++row) {
    listed_nodes_[row]->selected = ListBox_GetSel(Item(IDC_NODES), row) > 0;
  }
  if (utility_) utility_->SelectionSetChanged(this, &util_);
}

void Shell::StretchToWindow() {
  for (const int id : {IDC_NODES, IDC_ROLLUP, IDC_ROLLUP_SCROLL}) {
    POINT corner{};
    MapWindowPoints(Item(id), window_, &corner, 1);
    SetHeight(Item(id), Height(window_) - corner.y - kMargin);
  }
  ScrollTo(scroll_offset_);
}

void Shell::OnScroll(int action, int thumb) {
  const int view = Height(Item(IDC_ROLLUP));
  if (action == SB_LINEUP) ScrollTo(scroll_offset_ - kScrollLine);
  if (action == SB_LINEDOWN) ScrollTo(scroll_offset_ + kScrollLine);
  if (action == SB_PAGEUP) ScrollTo(scroll_offset_ - view);
  if (action == SB_PAGEDOWN) ScrollTo(scroll_offset_ + view);
  if (action == SB_THUMBTRACK) ScrollTo(thumb);
}

void Shell::ScrollTo(int offset) {
  // The scroll bar keeps the offset within the page.
  SCROLLINFO bar{};
  bar.cbSize = sizeof bar;
  bar.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  bar.nMax = std::max(Height(page_) - 1, 0);
  bar.nPage = Height(Item(IDC_ROLLUP));
  bar.nPos = offset;
  scroll_offset_ = SetScrollInfo(Item(IDC_ROLLUP_SCROLL), SB_CTL, &bar, TRUE);
  SetWindowPos(page_, nullptr, 0, -scroll_offset_, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace host
