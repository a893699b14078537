// What makes a DLL a plug-in module. Each module has its own copy of this state.
#pragma once

#include <windows.h>

#include "host/sdk/plugin.h"

namespace plugins {

HINSTANCE ModuleInstance();

// Null when the module's string table lacks `id`. The next call overwrites the text.
const char* GetResourceString(UINT id);

// The part of a class descriptor that comes from the module and its string table.
class ModuleClassDesc : public host::ClassDesc2 {
 public:
  int IsPublic() override { return TRUE; }
  const char* ClassName() override;
  const char* Category() override;
  HINSTANCE HInstance() override { return ModuleInstance(); }
};

// The one class that the entry points offer. Each module defines this.
host::ClassDesc2& ModuleClass();

}  // namespace plugins
