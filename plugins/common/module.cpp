/*
 * Supplies a module's entry points and reads its texts from the string table. DllMain records the
 * module handle, which the string lookups depend on: until it has run they return null.
 */
#include "plugins/common/module.h"

#include <commctrl.h>

#include <array>
#include <utility>

#include "host/sdk/controls.h"
#include "plugins/common/resource.h"

namespace plugins {
namespace {

HINSTANCE instance = nullptr;
bool controls_initialised = false;
std::array<char, 256> resource_string;

}  // namespace

HINSTANCE ModuleInstance() { return instance; }

const char* GetResourceString(UINT id) {
  if (!instance) return nullptr;
  // LoadStringA returns the number of characters copied, 0 if there is no such string, and cuts
  // longer text to 255 characters and a terminator.
  const int length = LoadStringA(instance, id, resource_string.data(), resource_string.size());
  return length > 0 ? resource_string.data() : nullptr;
}

const char* ModuleClassDesc::ClassName() { return GetResourceString(IDS_CLASS_NAME); }
const char* ModuleClassDesc::Category() { return GetResourceString(IDS_CATEGORY); }

extern "C" {

BOOL WINAPI DllMain(HINSTANCE module, DWORD /*reason*/, void* /*reserved*/) {
  instance = module;
  // Windows also calls DllMain when threads start and end, so the flag limits the set-up to the
  // first call.
  if (!std::exchange(controls_initialised, true)) {
    host::InitCustomControls(module);
    InitCommonControls();
  }
  return TRUE;
}

__declspec(dllexport) const char* LibDescription() {
  return GetResourceString(IDS_LIB_DESCRIPTION);
}

__declspec(dllexport) int LibNumberClasses() { return 1; }

__declspec(dllexport) host::ClassDesc2* LibClassDesc(int index) {
  return index == 0 ? &ModuleClass() : nullptr;
}

__declspec(dllexport) ULONG LibVersion() { return host::kSdkVersion; }

}  // extern "C"

}  // namespace plugins
