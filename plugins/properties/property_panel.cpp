#include "plugins/properties/property_panel.h"

#include <algorithm>
#include <span>

#include "plugins/common/module.h"
#include "plugins/common/resource.h"
#include "plugins/common/user_props.h"
#include "plugins/properties/lists.h"
#include "plugins/properties/resource.h"

namespace plugins {
namespace {

using host::INode;
using host::Point3;

constexpr int kRollupCategory = 4000;
constexpr float kSpinnerScale = 0.1F;
constexpr float kCenterLimit = 9999;

// Which control edits which property.

struct ListField {
  int id;
  UserProp<int> prop;
  std::span<const char* const> items;
};

constexpr ListField kLists[] = {
    {IDC_MATERIAL, kHavokMaterial, kMaterialNames},
    {IDC_LAYER, kLayer, kLayerNames},
    {IDC_MOTION_SYSTEM, kMotionSystem, kMotionSystemNames},
    {IDC_QUALITY_TYPE, kQualityType, kQualityTypeNames},
};

struct AxisField {
  int id, edit_id;
  float Point3::*axis;
};

constexpr AxisField kCenterAxes[] = {
    {IDC_CENTER_X, IDC_CENTER_X_EDIT, &Point3::x},
    {IDC_CENTER_Y, IDC_CENTER_Y_EDIT, &Point3::y},
    {IDC_CENTER_Z, IDC_CENTER_Z_EDIT, &Point3::z},
};

struct NumberField {
  int id, edit_id;
  UserProp<float> prop;
  float maximum;
};

constexpr NumberField kNumbers[] = {
    {IDC_MASS, IDC_MASS_EDIT, kMass, 1000},
    {IDC_FRICTION, IDC_FRICTION_EDIT, kFriction, 10},
    {IDC_RESTITUTION, IDC_RESTITUTION_EDIT, kRestitution, 10},
    {IDC_LINEAR_DAMPING, IDC_LINEAR_DAMPING_EDIT, kLinearDamping, 10},
    {IDC_ANGULAR_DAMPING, IDC_ANGULAR_DAMPING_EDIT, kAngularDamping, 10},
    {IDC_MAX_LINEAR_VELOCITY, IDC_MAX_LINEAR_VELOCITY_EDIT, kMaxLinearVelocity, 1000},
    {IDC_MAX_ANGULAR_VELOCITY, IDC_MAX_ANGULAR_VELOCITY_EDIT, kMaxAngularVelocity, 1000},
    {IDC_PENETRATION_DEPTH, IDC_PENETRATION_DEPTH_EDIT, kPenetrationDepth, 10},
};

bool HasKey(INode* node, const char* key) {
  host::CStr text;
  return node->GetUserPropString(key, text);
}

// These are the values that the exporter would assume, so storing them changes no export.
void StoreMissingNumbers(INode* node) {
  if (!HasKey(node, kCenter.key)) SetUserPropPoint3(node, kCenter.key, kCenter.fallback);
  for (const NumberField& field : kNumbers) {
    const auto [key, fallback] = field.prop;
    if (!HasKey(node, key)) SetUserPropFloatIfNode(node, key, fallback);
  }
}

}  // namespace

PropertyPanel& PropertyPanel::Instance() {
  static PropertyPanel panel;
  return panel;
}

void PropertyPanel::BeginEditParams(host::Interface* host, host::IUtil* /*util*/) {
  host_ = host;
  page_ = host->AddRollupPage(ModuleInstance(), MAKEINTRESOURCEA(IDD_PANEL), PageProc,
                              GetResourceString(IDS_PARAMETERS), 0, 0, kRollupCategory);
  if (!page_) return;

  for (const AxisField& field : kCenterAxes) {
    spinners_[field.id] = host::SetupFloatSpinner(page_, field.id, field.edit_id, -kCenterLimit,
                                                  kCenterLimit, 0, kSpinnerScale);
  }
  for (const NumberField& field : kNumbers) {
    spinners_[field.id] =
        host::SetupFloatSpinner(page_, field.id, field.edit_id, 0, field.maximum, 0, kSpinnerScale);
  }
  for (const ListField& field : kLists) {
    for (const char* item : field.items) lists_[field.id].AddItem(item);
  }
  RefreshPanel();
}

void PropertyPanel::EndEditParams(host::Interface* host, host::IUtil* /*util*/) {
  node_ = nullptr;
  for (const auto& [id, spinner] : spinners_) host::ReleaseISpinner(spinner);
  spinners_.clear();
  if (page_) host->DeleteRollupPage(page_);
  page_ = nullptr;
  host_ = nullptr;
}

void PropertyPanel::SelectionSetChanged(host::Interface* /*host*/, host::IUtil* /*util*/) {
  if (page_) RefreshPanel();
}

void PropertyPanel::RefreshPanel() {
  // A box that is disabled in mid-typing reports a change, and the last node may be gone by now.
  node_ = nullptr;
  INode* selected = host_->GetSelNodeCount() == 1 ? host_->GetSelNode(0) : nullptr;
  EnablePanelControls(selected != nullptr, IsCollisionMesh(selected));
  node_ = selected;
  if (!node_) return;

  StoreMissingNumbers(node_);
  ShowNode();
}

void PropertyPanel::EnablePanelControls(bool object, bool havok) const {
  for (int id = IDC_OBJECT_GROUP; id <= IDC_QUALITY_TYPE; ++id) {
    HWND control = GetDlgItem(page_, id);
    if (control) EnableWindow(control, id < IDC_HAVOK_GROUP ? object : havok);
  }
}

// No control notifies here: each shows the nearest value that it can, which must not be stored.
void PropertyPanel::ShowNode() {
  CheckDlgButton(page_, IDC_IS_COLLISION_MESH,
                 IsCollisionMesh(node_) ? BST_CHECKED : BST_UNCHECKED);
  for (const ListField& field : kLists) {
    const ComboBox& list = lists_[field.id];
    list.Select(std::max(0, std::min(ValueOf(node_, field.prop), list.Count() - 1)));
  }
  const Point3 center = ValueOf(node_, kCenter);
  for (const AxisField& field : kCenterAxes) {
    spinners_[field.id]->SetValue(center.*field.axis, FALSE);
  }
  for (const NumberField& field : kNumbers) {
    spinners_[field.id]->SetValue(ValueOf(node_, field.prop), FALSE);
  }
}

INT_PTR CALLBACK PropertyPanel::PageProc(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return Instance().PanelDlgProc(page, message, wparam, lparam);
}

BOOL PropertyPanel::PanelDlgProc(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      for (const ListField& field : kLists) lists_[field.id].Attach(GetDlgItem(page, field.id));
      return TRUE;
    case WM_DESTROY:
      return TRUE;
    case WM_COMMAND:
      if (node_) OnCommand(LOWORD(wparam), HIWORD(wparam));
      return TRUE;
    case host::CC_SPINNER_CHANGE:
      if (node_) OnSpinnerChange(LOWORD(wparam));
      return TRUE;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      host_->RollupMouseMessage(page, message, wparam, lparam);
      return TRUE;
    default:
      return FALSE;
  }
}

void PropertyPanel::OnCommand(int id, int notification) {
  if (id == IDC_IS_COLLISION_MESH) {
    SetCollisionMesh(node_, IsDlgButtonChecked(page_, id) != BST_UNCHECKED);
    RefreshPanel();
  }
  for (const ListField& field : kLists) {
    if (field.id != id || notification != CBN_SELCHANGE) continue;
    const int index = lists_[id].Selection();  // The editable list can be left without one.
    if (index >= 0) SetUserPropIntIfNode(node_, field.prop.key, index);
  }
}

void PropertyPanel::OnSpinnerChange(int id) {
  for (const AxisField& field : kCenterAxes) {
    if (field.id != id) continue;
    Point3 center = ValueOf(node_, kCenter);
    center.*field.axis = spinners_[id]->GetFVal();
    SetUserPropPoint3(node_, kCenter.key, center);
  }
  for (const NumberField& field : kNumbers) {
    if (field.id == id) SetUserPropFloatIfNode(node_, field.prop.key, spinners_[id]->GetFVal());
  }
}

}  // namespace plugins
