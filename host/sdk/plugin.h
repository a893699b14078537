// What a plug-in module gives the host, and what the host hands it in return.
#pragma once

#include <windows.h>

#include "host/sdk/node.h"
#include "host/sdk/types.h"

namespace host {

inline constexpr ULONG kSdkVersion = 0x1F401100;

inline constexpr SClass_ID kSceneExportSuperClass = 0xA20;
inline constexpr SClass_ID kUtilitySuperClass = 0x1020;

// The option of SceneExport::DoExport that asks for the selection alone.
inline constexpr DWORD kExportSelected = 1;

class Interface : public IScene {
 public:
  // Makes a page from a child-dialog template and shows it in the host's panel. Null on failure.
  virtual HWND AddRollupPage(HINSTANCE module, const char* dialog_template, DLGPROC procedure,
                             const char* title, LPARAM parameter, DWORD flags, int category) = 0;
  virtual void DeleteRollupPage(HWND page) = 0;

  // A page passes its mouse messages on, so that dragging its background scrolls the panel.
  virtual void RollupMouseMessage(HWND page, UINT message, WPARAM wparam, LPARAM lparam) = 0;
};

// The host's services for exporters and for utilities. Our plug-ins need none of them.
class ExpInterface {};
class IUtil {};

// Describes a plug-in class and makes its objects.
class ClassDesc2 {
 public:
  virtual ~ClassDesc2() = default;

  virtual int IsPublic() = 0;

  // Points to the class that SuperClassID names: a SceneExport or a UtilityObj.
  virtual void* Create(BOOL loading) = 0;

  virtual const char* ClassName() = 0;
  virtual SClass_ID SuperClassID() = 0;
  virtual Class_ID ClassID() = 0;
  virtual const char* Category() = 0;
  virtual const char* InternalName() = 0;
  virtual HINSTANCE HInstance() = 0;
};

// The host makes one for each export, and deletes it afterwards.
class SceneExport {
 public:
  virtual ~SceneExport() = default;

  virtual int ExtCount() = 0;
  virtual const char* Ext(int index) = 0;
  virtual const char* LongDesc() = 0;
  virtual const char* ShortDesc() = 0;
  virtual const char* AuthorName() = 0;
  virtual const char* CopyrightMessage() = 0;
  virtual const char* OtherMessage1() = 0;
  virtual const char* OtherMessage2() = 0;
  virtual unsigned int Version() = 0;
  virtual void ShowAbout(HWND parent) = 0;

  // `name` is in the process's ANSI code page. Returns 0 when the export failed.
  virtual int DoExport(const char* name, ExpInterface* services, Interface* host,
                       BOOL suppress_prompts, DWORD options) = 0;
  virtual BOOL SupportsOptions(int extension, DWORD options) = 0;
};

// A tool that shows its pages in the host's panel between BeginEditParams and EndEditParams.
class UtilityObj {
 public:
  virtual void BeginEditParams(Interface* host, IUtil* util) = 0;
  virtual void EndEditParams(Interface* host, IUtil* util) = 0;
  virtual void SelectionSetChanged(Interface* host, IUtil* util) = 0;
  virtual void DeleteThis() = 0;
  virtual void SetStartupParam(const char* parameter) = 0;

 protected:
  ~UtilityObj() = default;
};

}  // namespace host
