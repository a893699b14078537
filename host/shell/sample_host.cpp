// sample_host [--show] FILE
//
// Goes the artist's way through both modules: marks a node of the sample scene in the panel,
// exports to FILE and lists what the file holds. With --show a person works the controls.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iomanip>
#include <iostream>
#include <string>
#include <string_view>

#include "host/scene/sample.h"
#include "host/shell/module.h"
#include "host/shell/robot.h"
#include "host/shell/shell.h"
#include "host/shell/window_text.h"
#include "nif/nif.h"

namespace host {
namespace {

// The panel's controls.
constexpr int kIsCollisionMeshBox = 1006;
constexpr int kMaterialList = 1009;
constexpr int kMassEdit = 1497;

std::string NameOf(nif::NiObject* block) {
  if (const auto object = nif::BlockCast<nif::NiObjectNET>(block)) return object->FetchName();
  if (const auto extra = nif::BlockCast<nif::NiExtraData>(block)) return extra->FetchName();
  return "";
}

void ListBlocks(const std::string& file) {
  // The manifest makes arguments UTF-8, which a path has to be told.
  const auto blocks = nif::ReadBlockList(std::u8string(file.begin(), file.end()));
  std::cout << file << " holds " << blocks.size() << " blocks:\n";
  int index = 0;
  for (nif::NiObject* block : blocks) {
    std::cout << std::setw(4) << index++ << "  " << block->TypeOf().Name();
    if (const std::string name = NameOf(block); !name.empty()) std::cout << " \"" << name << '"';
    std::cout << '\n';
  }
  std::cout.flush();
}

bool RunUnattended(Shell& shell, HWND panel, const Module& exporter, const std::string& file) {
  Click(panel, kIsCollisionMeshBox);
  Pick(panel, kMaterialList, "Metal");
  Type(panel, kMassEdit, "12.5\r");
  std::cout << "Marked \"" << kUnmarkedSampleNode
            << "\" in the panel: " << TextOf(GetDlgItem(panel, kMaterialList)) << ", mass "
            << TextOf(GetDlgItem(panel, kMassEdit)) << '.' << std::endl;

  bool exported = false;
  AnswerDialogs([&] { exported = shell.Export(exporter, file, TRUE) != 0; },
                [](HWND box) { std::cerr << TextOf(box) << ": " << MessageOf(box) << '\n'; });
  if (exported) ListBlocks(file);
  return exported;
}

// 0 when there is no such file. The standard library's file times count only whole seconds here.
std::uint64_t LastWritten(const std::string& file) {
  WIN32_FILE_ATTRIBUTE_DATA attributes{};
  GetFileAttributesExA(file.c_str(), GetFileExInfoStandard, &attributes);
  return std::bit_cast<std::uint64_t>(attributes.ftLastWriteTime);
}

// Returns false when the last export failed.
bool RunForPerson(Shell& shell, const Module& exporter, const std::string& file) {
  std::cout << "Set up nodes in the panel, press \"Export scene...\", and close the window to end."
            << std::endl;
  shell.Show();
  bool exported = true;
  while (shell.WaitForExportButton()) {
    // The exporter does not tell Cancel from success, so the file has to.
    const auto before = LastWritten(file);
    exported = shell.Export(exporter, file, FALSE) != 0;
    if (exported && LastWritten(file) != before) ListBlocks(file);
  }
  return exported;
}

bool RunSample(const std::string& file, bool show) {
  const Module exporter("Tarnwick.dle");
  const Module properties("Ellsmere.dlu");
  Scene scene;
  BuildSampleScene(scene);

  Shell shell(scene);
  HWND panel = shell.OpenUtility(properties);
  shell.Select({&scene.Find(kUnmarkedSampleNode)});
  return show ? RunForPerson(shell, exporter, file) : RunUnattended(shell, panel, exporter, file);
}

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
  // Under Wine the lines are read by tools that do not expect a carriage return.
  for (std::FILE* stream : {stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);

  const bool show = argc > 1 && std::string_view(argv[1]) == "--show";
  if (argc != (show ? 3 : 2)) {
    std::cerr << "Usage: sample_host [--show] FILE\n";
    return EXIT_FAILURE;
  }
  try {
    return host::RunSample(argv[argc - 1], show) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
