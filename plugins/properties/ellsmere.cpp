// The class that the Ellsmere module offers the host.

#include "plugins/common/module.h"
#include "plugins/properties/property_panel.h"

namespace plugins {
namespace {

constexpr host::Class_ID kPropertyPanelClass{0x3F25F18D, 0x99C3B095};

class PropertyPanelClassDesc final : public ModuleClassDesc {
 public:
  void* Create(BOOL /*loading*/) override {
    return static_cast<host::UtilityObj*>(&PropertyPanel::Instance());
  }
  host::SClass_ID SuperClassID() override { return host::kUtilitySuperClass; }
  host::Class_ID ClassID() override { return kPropertyPanelClass; }
  const char* InternalName() override { return "Ellsmere"; }
};

PropertyPanelClassDesc class_desc;

}  // namespace

host::ClassDesc2& ModuleClass() { return class_desc; }

}  // namespace plugins
