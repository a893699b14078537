// Tarnwick.dle as the host and the artist meet it. Ids and value names are spelled out, since both
// are fixed for good.

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "host/scene/objects.h"
#include "host/scene/sample.h"
#include "host/shell/module.h"
#include "host/shell/robot.h"
#include "host/shell/shell.h"
#include "host/shell/window_text.h"
#include "nif/nif.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr int kHidden = 1003;
constexpr int kStrips = 1004;
constexpr int kFurniture = 1005;
constexpr int kPrefix = 1006;
constexpr int kLights = 1007;
constexpr int kWeldThreshold = 1008;
constexpr int kCollision = 1010;
constexpr int kColors = 1012;
constexpr int kRemap = 1013;

TEST(Tarnwick, DescribesOneExporterOfNifFiles) {
  const Module module("Tarnwick.dle");
  EXPECT_EQ(module.LibDescription(), nullptr);
  EXPECT_EQ(module.LibClassDesc(-1), nullptr);

  ClassDesc2& desc = *module.LibClassDesc(0);
  EXPECT_STREQ(desc.ClassName(), "Nif Exporter");
  EXPECT_STREQ(desc.InternalName(), "Tarnwick");
  EXPECT_EQ(desc.Category(), nullptr);
  EXPECT_EQ(desc.SuperClassID(), 0xA20U);
  EXPECT_EQ(desc.ClassID(), (Class_ID{0xA57FF0A4, 0xA0374FFB}));
  EXPECT_EQ(desc.HInstance(), module.Handle());

  const auto exporter = module.CreateExporter();
  EXPECT_NE(module.CreateExporter(), exporter);
  EXPECT_EQ(exporter->ExtCount(), 1);
  EXPECT_STREQ(exporter->Ext(5), "nif");
  EXPECT_STREQ(exporter->ShortDesc(), "Gambryo File");
  EXPECT_EQ(exporter->Version(), 11U);
  EXPECT_TRUE(exporter->SupportsOptions(0, kExportSelected));
}

// A REG_DWORD, or the bytes of a REG_SZ.
using Value = std::variant<DWORD, std::string>;
using Values = std::map<std::string, Value>;

// REG_SZ data counts its terminator, so "art" is stored as four bytes and has to be compared as
// four.
std::string Terminated(const std::string& text) { return text + '\0'; }

// An empty HKEY_CURRENT_USER, so that tests neither see nor touch the user's settings.
class ScratchRegistry {
 public:
  ScratchRegistry() {
    // A run that was cut short may have left its key behind. Both calls come before the override,
    // after which HKEY_CURRENT_USER would mean the scratch key itself.
    RegDeleteTreeA(HKEY_CURRENT_USER, kScratch);
    RegCreateKeyA(HKEY_CURRENT_USER, kScratch, &root_);
    EXPECT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, root_), ERROR_SUCCESS);
  }
  ~ScratchRegistry() {
    // Undone first, so that the path below again starts at the user's real key and the scratch
    // tree can be found.
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(root_);
    RegDeleteTreeA(HKEY_CURRENT_USER, kScratch);
  }

  void Store(const Values& values) const {
    for (const auto& [name, value] : values) {
      if (const auto* text = std::get_if<std::string>(&value)) {
        RegSetKeyValueA(root_, kSettings, name.c_str(), REG_SZ, text->data(), DWORD(text->size()));
      } else {
        RegSetKeyValueA(root_, kSettings, name.c_str(), REG_DWORD, &std::get<DWORD>(value), 4);
      }
    }
  }

  Values Stored() const {
    HKEY key = nullptr;
    // The key must exist even where no value is expected, as after a cancelled export.
    EXPECT_EQ(RegOpenKeyA(root_, kSettings, &key), ERROR_SUCCESS);
    Values values;
    for (DWORD i = 0;; ++i) {
      std::array<char, 512> name{}, data{};
      DWORD name_size = name.size(), size = data.size(), type = REG_NONE, number = 0;
      if (RegEnumValueA(key, i, name.data(), &name_size, nullptr, &type,
                        reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS) {
        break;
      }
      std::memcpy(&number, data.data(), sizeof number);
      if (type == REG_DWORD) values[name.data()] = number;
      if (type == REG_SZ) values[name.data()] = std::string(data.data(), size);
    }
    RegCloseKey(key);
    return values;
  }

 private:
  static constexpr char kScratch[] = R"(Software\Tarnwick tests)";
  static constexpr char kSettings[] = R"(Software\Corvane\Brackenfold)";

  HKEY root_ = nullptr;
};

std::set<int> Ticked(HWND dialog) {
  std::set<int> ticked;
  for (const int id : {kHidden, kStrips, kFurniture, kLights, kCollision, kColors, kRemap}) {
    if (IsDlgButtonChecked(dialog, id)) ticked.insert(id);
  }
  return ticked;
}

void PressExport(HWND dialog) { Click(dialog, IDOK); }

// Returns its argument, so that the fixture can fill the scene in the initialiser of `shell`,
// before the shell is made from it.
Scene& WithSample(Scene& scene) {
  BuildSampleScene(scene);
  return scene;
}

class Export : public testing::Test {
 protected:
  Export() {
    fs::remove_all(kFolder);
    fs::create_directory(kFolder);
  }
  ~Export() override { fs::remove_all(kFolder); }

  // Without `use_dialog`, prompts are suppressed. Returns what DoExport does.
  int DoExport(const std::function<void(HWND)>& use_dialog = nullptr, DWORD options = 0) {
    // Stays -1 if the export never ran. The other two are reset so that a test exporting several
    // times sees the last run alone.
    int result = -1;
    dialogs_shown = 0;
    errors.clear();
    AnswerDialogs([&] { result = shell.Export(module, file, !use_dialog, options); },
                  [&](HWND dialog) {
                    // An error box is noted and not counted, so `dialogs_shown` stands for the
                    // options dialog alone.
                    if (TextOf(dialog) == "Export Error")
                      return errors.push_back(MessageOf(dialog));
                    EXPECT_EQ(TextOf(dialog), "Export Nif");
                    ++dialogs_shown;
                    // Must not be reached without prompts: an empty std::function throws when
                    // called.
                    use_dialog(dialog);
                  });
    return result;
  }

  // Parses the file afresh at each call and keeps the order of the block list, so back() gives the
  // last match.
  template <class Block>
  std::vector<nif::BlockRef<Block>> Written() const {
    std::vector<nif::BlockRef<Block>> found;
    for (nif::NiObject* block : nif::ReadBlockList(file)) {
      if (const auto match = nif::BlockCast<Block>(block)) found.push_back(match);
    }
    return found;
  }

  std::string Bytes() const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Counts every entry, so a temporary file left behind by an export shows up too.
  static auto FilesInFolder() { return std::distance(fs::directory_iterator(kFolder), {}); }

  static constexpr char kFolder[] = "tarnwick_test.tmp";
  std::string file = "tarnwick_test.tmp\\scene.nif";
  int dialogs_shown = 0;
  std::vector<std::string> errors;

  // Stands before the modules, so the override is in force before they load and lasts until they
  // are destroyed.
  ScratchRegistry registry;
  Module module{"Tarnwick.dle"};
  Module properties{"Ellsmere.dlu"};
  Scene scene;
  Shell shell{WithSample(scene)};
};

TEST_F(Export, FirstOffersTheDefaultsAndSavesAllNineValues) {
  const int result = DoExport([&](HWND dialog) {
    EXPECT_EQ(registry.Stored(), Values{});
    EXPECT_EQ(Ticked(dialog), (std::set{kStrips, kFurniture, kCollision, kColors, kRemap}));
    EXPECT_EQ(TextOf(GetDlgItem(dialog, kWeldThreshold)), "0.1000");
    PressExport(dialog);
  });
  EXPECT_EQ(result, 1);
  // Nine values and no more: the weld threshold is shown in the dialog but not saved.
  EXPECT_EQ(registry.Stored(), (Values{{"ekw_ver", 11UL},
                                       {"ekw_tristrips", 1UL},
                                       {"ekw_hidden", 0UL},
                                       {"ekw_furn", 1UL},
                                       {"ekw_lights", 0UL},
                                       {"ekw_vcolors", 1UL},
                                       {"ekw_tprefix", Terminated("textures")},
                                       {"ekw_coll", 1UL},
                                       {"ekw_remap", 1UL}}));
  EXPECT_FALSE(Written<nif::NiTriStrips>().empty());
}

TEST_F(Export, EachCheckBoxChangesItsOwnValue) {
  const std::map<int, std::string> boxes{{kHidden, "ekw_hidden"},
                                         {kStrips, "ekw_tristrips"},
                                         {kCollision, "ekw_coll"},
                                         {kColors, "ekw_vcolors"},
                                         {kRemap, "ekw_remap"}};
  DoExport(PressExport);
  for (const auto& box : boxes) {
    Values expected = registry.Stored();
    std::get<DWORD>(expected[box.second]) ^= 1;
    DoExport([&](HWND dialog) {
      Click(dialog, box.first);
      PressExport(dialog);
    });
    EXPECT_EQ(registry.Stored(), expected);
  }
  // Each dialog starts from what the last one saved, so the clicks add up: by now strips and
  // collision are both off, and the last file has neither.
  EXPECT_TRUE(Written<nif::NiTriStrips>().empty());
  EXPECT_TRUE(Written<nif::bhkRigidBody>().empty());
}

TEST_F(Export, ATypedPrefixIsSavedAndReachesTheFile) {
  DoExport([](HWND dialog) {
    Type(dialog, kPrefix, "art");
    PressExport(dialog);
  });
  EXPECT_EQ(registry.Stored()["ekw_tprefix"], Value(Terminated("art")));
  EXPECT_NE(Bytes().find("art\\stone.dds"), std::string::npos);
}

TEST_F(Export, CancellingWritesAndKeepsNothing) {
  for (const UINT message : {WM_COMMAND, WM_CLOSE}) {
    const int result = DoExport([&](HWND dialog) {
      // In the second round this also shows that the click of the first, cancelled one was
      // forgotten.
      EXPECT_TRUE(Ticked(dialog).contains(kStrips));
      Click(dialog, kStrips);
      SendMessageA(dialog, message, IDCANCEL, 0);
      EXPECT_FALSE(IsWindowVisible(dialog));
    });
    // Cancelling returns 1, as success does, so 1 alone does not mean that a file was written.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dialogs_shown, 1);
    EXPECT_EQ(registry.Stored(), Values{});
    EXPECT_EQ(FilesInFolder(), 0);
  }
}

TEST_F(Export, WithoutPromptsUsesTheRegistryAndLeavesItAlone) {
  // With strips off the stored value shows in the file as plain shapes. The other eight values are
  // missing and must not be added.
  const Values stored{{"ekw_tristrips", 0UL}};
  registry.Store(stored);
  EXPECT_EQ(DoExport(), 1);
  EXPECT_EQ(dialogs_shown, 0);
  EXPECT_EQ(registry.Stored(), stored);
  EXPECT_FALSE(Written<nif::NiTriShape>().empty());
}

TEST_F(Export, TakesOnlyRegistryValuesThatFit) {
  // Version 3 is ignored. Lights at 256 count as on, though the low byte is zero, and collision,
  // which is a string here instead of a number, keeps its default.
  registry.Store(
      {{"ekw_ver", 3UL}, {"ekw_furn", 0UL}, {"ekw_lights", 256UL}, {"ekw_coll", Terminated("")}});
  const std::string longest(259, 'a');
  // A value that does not fit leaves the one before it, so the order counts: the 'b' and 'c' rows
  // still expect the letters 'a' of the row above them. With its terminator the longest prefix
  // taken is 260 bytes.
  const std::pair<Value, std::string> cases[] = {{0UL, "textures"},
                                                 {Terminated(longest), longest},
                                                 {Terminated(std::string(260, 'b')), longest},
                                                 {std::string(260, 'c'), longest},
                                                 {"unterminated", "unterminated"},
                                                 {Terminated(""), ""}};
  for (const auto& prefix : cases) {
    registry.Store({{"ekw_tprefix", prefix.first}});
    DoExport([&](HWND dialog) {
      EXPECT_EQ(Ticked(dialog), (std::set{kStrips, kLights, kCollision, kColors, kRemap}));
      EXPECT_EQ(TextOf(GetDlgItem(dialog, kPrefix)), prefix.second);
    });
    EXPECT_EQ(dialogs_shown, 1);
  }
  EXPECT_EQ(module.CreateExporter()->Version(), 11U);
}

TEST_F(Export, OnlyTheLowestOptionBitAsksForTheSelection) {
  shell.Select({&scene.Find(kUnmarkedSampleNode)});
  EXPECT_EQ(DoExport(nullptr, 1), 1);
  EXPECT_EQ(Written<nif::NiTriStrips>().size(), 1U);
  // Every bit but the lowest is set, and more than the selected node has to be exported.
  EXPECT_EQ(DoExport(nullptr, ~1UL), 1);
  EXPECT_GT(Written<nif::NiTriStrips>().size(), 1U);
}

TEST_F(Export, AFailureIsShownAndReturnedAndSparesTheOldFile) {
  // The temporary stream is closed at the end of this statement, so the old text is in the file
  // before the export begins.
  std::ofstream(file) << "old";
  scene.Add(scene.Root(), "No mesh", MakeMeshlessObject(kGeometrySuperClass));
  EXPECT_EQ(DoExport(PressExport), 0);
  EXPECT_EQ(errors, std::vector<std::string>{"Unknown error."});
  EXPECT_EQ(Bytes(), "old");
  // The settings are saved although the export fails after the dialog.
  EXPECT_EQ(registry.Stored().size(), 9U);
}

TEST_F(Export, AFileThatCannotBeWrittenIsAFailure) {
  std::ofstream(file) << "old";
  // Sharing reads alone keeps others from writing, replacing or deleting the file while this
  // handle is open.
  HANDLE in_use =
      CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_EQ(DoExport(), 0);
  CloseHandle(in_use);
  EXPECT_EQ(errors.size(), 1U);
  EXPECT_EQ(Bytes(), "old");
  EXPECT_EQ(FilesInFolder(), 1);

  // The folder is missing here, and the message has to name the file byte for byte, with the
  // non-ASCII letter unchanged.
  file = "tarnwick_test.tmp\\missing\\h\xFCtte.nif";
  EXPECT_EQ(DoExport(), 0);
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
}

TEST_F(Export, ADialogThatCannotBeShownIsAFailure) {
  // Windows cannot create a dialog when the class of one of its controls is not registered. That
  // has to return 0, unlike cancelling, which returns 1.
  ASSERT_TRUE(UnregisterClassA("CustEdit", module.Handle()));
  EXPECT_EQ(DoExport(PressExport), 0);
  EXPECT_EQ(errors, std::vector<std::string>{"The export options could not be shown."});
}

TEST_F(Export, ReplacesAFileWhoseNameIsNotAscii) {
  file = "tarnwick_test.tmp\\h\xFCtte \x80.nif";
  std::ofstream(file) << "old";  // A narrow name reaches the system in the ANSI code page.
  EXPECT_EQ(DoExport(), 1);
  EXPECT_TRUE(Bytes().starts_with("Gamebryo File Format, Version 20.0.0.5\n"));
  // A second file here would mean that the export had converted the name differently.
  EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(Export, SelectingNodesInThePanelChangesNoByte) {
  // 25 is above the panel's limit of 10, so the panel shows 10 and must leave the 25 in place.
  scene.Find("Ball Collision").user_properties["ek_hvk_frict"] = "25";
  DoExport();
  const std::string before = Bytes();
  fs::remove(file);

  shell.OpenUtility(properties);
  // Selecting stores defaults for numbers that are missing. These have to equal what the exporter
  // assumes without them, or the second file would differ.
  for (const char* name : {"Walls", "Walls Collision", "Ball Collision", "Ramp Collision"}) {
    shell.Select({&scene.Find(name)});
  }
  ASSERT_EQ(DoExport(), 1);
  // A plain comparison keeps a failure from printing both binary files.
  EXPECT_TRUE(Bytes() == before);
}

TEST_F(Export, WhatIsSetInThePanelIsReadBackFromTheFile) {
  HWND page = shell.OpenUtility(properties);
  shell.Select({&scene.Find(kUnmarkedSampleNode)});
  // These ids belong to the panel's page. The constants above are for the export dialog, where
  // 1006 is the prefix box.
  Click(page, 1006);
  for (const auto& [id, item] : std::map<int, std::string>{
           {1009, "Metal"}, {1011, "Clutter"}, {1521, "Box"}, {1523, "User"}}) {
    Pick(page, id, item);
  }
  Type(page, 1492, "-1.5\r");
  Type(page, 1497, "12.5\r");
  Type(page, 1500, "0.75\r");
  ASSERT_EQ(DoExport(PressExport), 1);

  const auto bodies = Written<nif::bhkRigidBody>();
  ASSERT_EQ(bodies.size(), 5U);
  const std::string dump =
      bodies.back()->DumpText(false) + Written<nif::bhkBoxShape>().back()->DumpText(false);
  // Lists reach the file as the index of the chosen item, such as 5 for Metal. The two velocities
  // were not typed, so they come from the defaults that selecting stored.
  for (const std::string line :
       {"Material:  5", "Layer:  4", "Motion System?:  8", "Quality Type:  6",
        "Center:  (     0,  -1.5,     0)", "Mass:  12.5", "Friction:  0.75",
        "Max Linear Velocity:  250", "Max Angular Velocity:  31.4159"}) {
    // The line break ends the match, so that 12.5 cannot pass for 12.55.
    EXPECT_NE(dump.find("  " + line + "\n"), std::string::npos) << line << " is not in\n" << dump;
  }
}

}  // namespace
}  // namespace host
