// Loads a plug-in module and reaches its class through the entry points.
#pragma once

#include <windows.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "host/sdk/plugin.h"

namespace host {

// What is made from a module must be gone before the module is.
class Module {
 public:
  // Looks for `name` beside the program. Throws std::runtime_error unless it is a module for this
  // host with one class.
  explicit Module(std::string name);

  HINSTANCE Handle() const { return handle_.get(); }

  const char* LibDescription() const { return Call<const char*>("LibDescription"); }
  int LibNumberClasses() const { return Call<int>("LibNumberClasses"); }
  ClassDesc2* LibClassDesc(int index) const { return Call<ClassDesc2*>("LibClassDesc", index); }
  ULONG LibVersion() const { return Call<ULONG>("LibVersion"); }

  // These throw std::runtime_error when the module's class is of another kind.
  std::unique_ptr<SceneExport> CreateExporter() const;
  UtilityObj& CreateUtility() const;

 private:
  struct Unload {
    void operator()(HINSTANCE handle) const { FreeLibrary(handle); }
  };

  template <class Result, class... Arguments>
  Result Call(const char* entry_point, Arguments... arguments) const {
    auto* address = reinterpret_cast<void*>(GetProcAddress(Handle(), entry_point));
    if (!address) throw std::runtime_error(name_ + " lacks " + entry_point + ".");
    return reinterpret_cast<Result (*)(Arguments...)>(address)(arguments...);
  }

  void* Create(SClass_ID kind) const;

  std::string name_;
  std::unique_ptr<std::remove_pointer_t<HINSTANCE>, Unload> handle_;
};

}  // namespace host
