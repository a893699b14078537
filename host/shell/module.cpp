#include "host/shell/module.h"

#include <utility>

namespace host {

Module::Module(std::string name)
    : name_(std::move(name)),
      handle_(LoadLibraryExA(name_.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS)) {
  if (!handle_) throw std::runtime_error(name_ + " could not be loaded.");
  if (LibVersion() != kSdkVersion || LibNumberClasses() != 1) {
    throw std::runtime_error(name_ + " is not a module for this host.");
  }
}

std::unique_ptr<SceneExport> Module::CreateExporter() const {
  return std::unique_ptr<SceneExport>(static_cast<SceneExport*>(Create(kSceneExportSuperClass)));
}

UtilityObj& Module::CreateUtility() const {
  return *static_cast<UtilityObj*>(Create(kUtilitySuperClass));
}

void* Module::Create(SClass_ID kind) const {
  ClassDesc2* description = LibClassDesc(0);
  const bool fits = description && description->SuperClassID() == kind;
  void* object = fits ? description->Create(FALSE) : nullptr;
  if (!object) throw std::runtime_error(name_ + " did not make the plug-in that was asked for.");
  return object;
}

}  // namespace host
