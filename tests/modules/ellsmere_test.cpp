// Ellsmere.dlu as the host and the artist meet it. Ids and keys are spelled out, since both are
// fixed for good.

#include <gtest/gtest.h>
#include <windows.h>
#include <windowsx.h>

#include <map>
#include <string>

#include "host/scene/scene.h"
#include "host/shell/controls.h"
#include "host/shell/module.h"
#include "host/shell/robot.h"
#include "host/shell/shell.h"
#include "host/shell/window_text.h"

namespace host {
namespace {

using Properties = std::map<std::string, std::string>;

constexpr int kMark = 1006;
constexpr int kMaterial = 1009;
constexpr int kLayer = 1011;
constexpr int kMotionSystem = 1521;
constexpr int kQualityType = 1523;

// Edit boxes. Each one's spinner has the next id.
constexpr int kCenterX = 1490;
constexpr int kCenterY = 1492;
constexpr int kCenterZ = 1494;
constexpr int kMass = 1497;
constexpr int kFriction = 1500;
constexpr int kMaxLinearVelocity = 1506;
constexpr int kMaxAngularVelocity = 1509;

TEST(Ellsmere, DescribesOneUtilityThatOutlivesDeleteThis) {
  const Module module("Ellsmere.dlu");
  EXPECT_STREQ(module.LibDescription(), "Set Nif Properties");
  EXPECT_EQ(module.LibVersion(), 0x1F401100U);
  EXPECT_EQ(module.LibClassDesc(1), nullptr);

  ClassDesc2& desc = *module.LibClassDesc(0);
  EXPECT_EQ(desc.IsPublic(), 1);
  EXPECT_STREQ(desc.ClassName(), "Ellsmere");
  EXPECT_STREQ(desc.InternalName(), "Ellsmere");
  EXPECT_STREQ(desc.Category(), "Utilities");
  EXPECT_EQ(desc.SuperClassID(), 0x1020U);
  EXPECT_EQ(desc.ClassID(), (Class_ID{0x3F25F18D, 0x99C3B095}));
  EXPECT_EQ(desc.HInstance(), module.Handle());

  // DeleteThis must leave the object alive, since the next call has to return the very same one.
  UtilityObj& panel = module.CreateUtility();
  panel.DeleteThis();
  EXPECT_EQ(&module.CreateUtility(), &panel);
}

// Members are built in the order they stand and destroyed in reverse. The page needs the shell and
// the module, and the shell needs the scene, so that order has to stay.
class Panel : public testing::Test {
 protected:
  std::string Shown(int id) const { return TextOf(GetDlgItem(page, id)); }
  bool Enabled(int id) const { return IsWindowEnabled(GetDlgItem(page, id)); }

  // Replaces the whole property map before selecting. Selecting then adds defaults for missing
  // numbers, so tests that compare whole maps take their copy after this call.
  void SelectMarked(const Properties& properties = {}) {
    node.user_properties = properties;
    node.user_properties["ek_coll"] = "1";
    shell.Select({&node});
  }

  enum Arrow { kUp, kDown };
  // The spinner has the id after its edit box, and its first child holds both arrows, one above
  // the other. With a height of 20 the clicks land at 5 for up and 15 for down.
  void Press(Arrow arrow, int edit_id) const {
    HWND arrows = GetFirstChild(GetDlgItem(page, edit_id + 1));
    RECT rect{};
    GetClientRect(arrows, &rect);
    const LPARAM point = MAKELPARAM(rect.right / 2, rect.bottom * (arrow == kUp ? 1 : 3) / 4);
    SendMessageA(arrows, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageA(arrows, WM_LBUTTONUP, 0, point);
  }

  Module module{"Ellsmere.dlu"};
  Scene scene;
  Node& node = scene.Add(scene.Root(), "Node");
  Node& other = scene.Add(scene.Root(), "Other");
  Shell shell{scene};
  HWND page = shell.OpenUtility(module);
};

TEST_F(Panel, TheInitialisationDataNamesTheItemsOfTheTwoLongLists) {
  std::string expected;
  for (const int id : {kMaterial, kLayer}) {
    HWND list = GetDlgItem(page, id);
    for (int i = 0; i < ComboBox_GetCount(list); ++i) {
      char item[32]{};
      const int size = ComboBox_GetLBText(list, i, item) + 1;
      // An entry is the id in the low word and 0x403 in the high word, four bytes of text size,
      // then the text with its terminator. "Wood" has size 5 and so takes 13 bytes, without
      // padding.
      const LONG head[]{MAKELONG(id, 0x403), size};
      expected.append(reinterpret_cast<const char*>(head), sizeof head).append(item, size);
    }
  }
  HRSRC resource = FindResourceA(module.Handle(), MAKEINTRESOURCEA(101), MAKEINTRESOURCEA(240));
  const auto* data =
      static_cast<const char*>(LockResource(LoadResource(module.Handle(), resource)));
  EXPECT_EQ(std::string(data, SizeofResource(module.Handle(), resource)), expected.append(2, '\0'));
}

TEST_F(Panel, SelectingStoresTheExportersDefaultsForMissingNumbers) {
  shell.Select({&node});
  // The whole map is compared, so this also shows what selecting does not store: the mark and the
  // choices of the four lists, which merely display their defaults.
  EXPECT_EQ(node.user_properties, (Properties{{"ek_hvk_center", "0.000000 0.000000 0.000000"},
                                              {"ek_hvk_mass", "0"},
                                              {"ek_hvk_frict", "0.3"},
                                              {"ek_hvk_resti", "0.3"},
                                              {"ek_hvk_ldamp", "0.1"},
                                              {"ek_hvk_adamp", "0.05"},
                                              {"ek_hvk_max_lvel", "250"},
                                              {"ek_hvk_max_avel", "31.4159"},
                                              {"ek_hvk_pdepth", "0.15"}}));
  EXPECT_EQ(Shown(kMaxLinearVelocity), "250");
  EXPECT_EQ(Shown(kMaxAngularVelocity), "31.4159");
  EXPECT_EQ(Shown(kMaterial), "Wood");
  EXPECT_EQ(Shown(kLayer), "Static");
  EXPECT_EQ(Shown(kMotionSystem), "Keyframed (7)");
  EXPECT_EQ(Shown(kQualityType), "Fixed");
}

TEST_F(Panel, ShowsTheNearestValueAndRewritesNoStoredOne) {
  // Material 40 shows the last item, 30, and a center of 20000 shows 9999, while a friction that
  // is no number shows the default 0.3. The texts "0.123456789" and "0.150" are numbers in range
  // that would give away a rewrite in another format, and the missing ek_hvk_qtype must stay
  // missing.
  const Properties stored{{"ek_coll", "7"},
                          {"ek_hvk_mtl", "40"},
                          {"ek_hvk_layer", "-3"},
                          {"ek_hvk_msys", "x"},
                          {"ek_hvk_center", "1e-9 20000"},
                          {"ek_hvk_mass", "5000"},
                          {"ek_hvk_frict", "smooth"},
                          {"ek_hvk_resti", "-1"},
                          {"ek_hvk_ldamp", "0.123456789"},
                          {"ek_hvk_adamp", "nan"},
                          {"ek_hvk_max_lvel", "2000"},
                          {"ek_hvk_max_avel", ""},
                          {"ek_hvk_pdepth", "0.150"}};
  node.user_properties = stored;
  shell.Select({&node});
  EXPECT_EQ(Shown(kMaterial), "Elevator");
  EXPECT_EQ(Shown(kLayer), "Unidentified");
  EXPECT_EQ(Shown(kCenterY), "9999");
  EXPECT_EQ(Shown(kMass), "1000");
  EXPECT_EQ(Shown(kFriction), "0.3");

  // Nor does tabbing through the page.
  for (HWND item = GetFirstChild(page); item; item = GetNextSibling(item)) SetFocus(item);
  shell.Select({});
  EXPECT_EQ(node.user_properties, stored);
}

TEST_F(Panel, TheMarkEnablesTheHavokControls) {
  EXPECT_FALSE(Enabled(kMark));
  shell.Select({&node});
  for (const bool marked : {true, false}) {
    Click(page, kMark);
    EXPECT_EQ(node.user_properties["ek_coll"], marked ? "1" : "0");
    for (HWND item = GetFirstChild(page); item; item = GetNextSibling(item)) {
      const int id = GetDlgCtrlID(item);
      // Ids 1007 to 1523 follow the mark. With one node selected, 1005 and the mark itself stay
      // enabled, and any other id must be disabled in both rounds.
      const bool havok = id >= 1007 && id <= 1523;
      EXPECT_EQ(Enabled(id), havok ? marked : id == 1005 || id == kMark) << id;
    }
  }
}

TEST_F(Panel, EachListStoresTheIndexOfItsItem) {
  const struct {
    int id;
    const char *item, *key, *index;
  } cases[] = {{kMaterial, "Elevator", "ek_hvk_mtl", "30"},
               {kLayer, "Wing", "ek_hvk_layer", "56"},
               {kMotionSystem, "Keyframed?", "ek_hvk_msys", "9"},
               {kQualityType, "Null", "ek_hvk_qtype", "7"}};
  SelectMarked();
  for (const auto& [id, item, key, index] : cases) {
    Properties expected = node.user_properties;
    expected[key] = index;
    Pick(page, id, item);
    EXPECT_EQ(node.user_properties, expected);
  }
}

TEST_F(Panel, EachNumberIsStoredUnderItsKeyWithinItsRange) {
  const struct {
    int id;
    const char *key, *maximum;
  } cases[] = {{kMass, "ek_hvk_mass", "1000"},
               {kFriction, "ek_hvk_frict", "10"},
               {1503, "ek_hvk_resti", "10"},
               {1515, "ek_hvk_ldamp", "10"},
               {1518, "ek_hvk_adamp", "10"},
               {kMaxLinearVelocity, "ek_hvk_max_lvel", "1000"},
               {kMaxAngularVelocity, "ek_hvk_max_avel", "1000"},
               {1512, "ek_hvk_pdepth", "10"}};
  SelectMarked();
  for (const auto& [id, key, maximum] : cases) {
    // The map sorts the keystrokes by their first character: the space, then the minus, then the
    // digit. So mass goes to 2.5, then 0, then 1000, and every step is a change.
    for (const auto& [keys, value] :
         Properties{{"-1\r", "0"}, {" 2.5 \r", "2.5"}, {"1e6\r", maximum}}) {
      Properties expected = node.user_properties;
      expected[key] = value;
      Type(page, id, keys);
      EXPECT_EQ(node.user_properties, expected);
      EXPECT_EQ(Shown(id), value);
    }
  }
}

TEST_F(Panel, EachCenterBoxChangesItsOwnAxis) {
  SelectMarked({{"ek_hvk_center", "1 2 3"}});
  Type(page, kCenterY, "-7.25\r");
  // The three axes share one key, so a change to one writes all three, each with six decimals, and
  // has to keep the other two.
  EXPECT_EQ(node.user_properties["ek_hvk_center"], "1.000000 -7.250000 3.000000");
  Type(page, kCenterX, "-1e5");  // Leaving the box does what Enter does.
  Type(page, kCenterZ, "4\r");
  EXPECT_EQ(node.user_properties["ek_hvk_center"], "-9999.000000 -7.250000 4.000000");
}

TEST_F(Panel, ArrowsStepByATenthAndStopAtTheLimit) {
  SelectMarked();
  // From the default 0, eight steps must store exactly 0.8, though adding 0.1 as a float piles up
  // rounding errors.
  for (int i = 0; i < 8; ++i) Press(kUp, kMass);
  EXPECT_EQ(node.user_properties["ek_hvk_mass"], "0.8");

  // Typed without Enter, so the first press has to start from the text in the box. The third press
  // would give -0.05 and stops at 0, as does the fourth.
  Type(page, kMass, "0.25");
  for (const char* expected : {"0.15", "0.05", "0", "0"}) {
    Press(kDown, kMass);
    EXPECT_EQ(node.user_properties["ek_hvk_mass"], expected);
  }
}

TEST_F(Panel, TextThatIsNoNumberChangesNothing) {
  // The stored 5000 and the shown 1000 differ, which tells the two checks apart: refused text has
  // to bring back the 1000 without storing it.
  SelectMarked({{"ek_hvk_mass", "5000"}});
  for (const char* keys : {"\r", "heavy\r", "12kg\r", "1,5\r", "nan\r", "inf\r"}) {
    Type(page, kMass, keys);
    EXPECT_EQ(node.user_properties["ek_hvk_mass"], "5000") << keys;
    EXPECT_EQ(Shown(kMass), "1000") << keys;
  }
}

TEST_F(Panel, UnfinishedTypingNeverReachesTheNextNode) {
  // Selecting `other` disables the box in the middle of typing when its mark is 0 and leaves it
  // enabled when it is 1. The unfinished 99 has to go in both cases.
  for (const char* mark : {"0", "1"}) {
    other.user_properties = {{"ek_coll", mark}, {"ek_hvk_mass", "3"}};
    SelectMarked();
    Type(page, kMass, "99");
    shell.Select({&other});
    // Leaving a box does what Enter does, so a 99 still in it would be stored in `other` at this
    // point.
    SetFocus(GetDlgItem(page, kMark));
    EXPECT_EQ(other.user_properties["ek_hvk_mass"], "3");
    EXPECT_EQ(Shown(kMass), "3");
  }
}

TEST_F(Panel, WritesNothingUnlessExactlyOneNodeIsSelected) {
  SelectMarked({{"ek_hvk_mass", "4"}});
  const Properties before = node.user_properties;
  const auto expect_inert = [&] {
    for (const int id : {kMark, kMaterial, kMass}) {
      EXPECT_FALSE(Enabled(id));
      EnableWindow(GetDlgItem(page, id), TRUE);  // To get at the page's own guard.
    }
    Click(page, kMark);
    Pick(page, kMaterial, "Metal");
    Type(page, kMass, "8\r");
    EXPECT_EQ(node.user_properties, before);
    EXPECT_TRUE(other.user_properties.empty());
  };

  shell.Select({&node, &other});
  // The page keeps showing the node that was selected alone, yet must no longer write to it.
  EXPECT_EQ(Shown(kMass), "4");
  expect_inert();
  shell.Select({});
  expect_inert();
}

TEST_F(Panel, ReopeningLeaksNoControlAndDoublesNoList) {
  SelectMarked();
  for (int i = 0; i < 3; ++i) {
    shell.CloseUtility();
    EXPECT_FALSE(IsWindow(page));
    EXPECT_EQ(SpinnersInUse(), 0);
    page = shell.OpenUtility(module);
    // Three center boxes and eight single numbers have a spinner each, which makes 11.
    EXPECT_EQ(SpinnersInUse(), 11);
  }
  for (const auto& [id, count] :
       std::map<int, int>{{kMaterial, 31}, {kLayer, 57}, {kMotionSystem, 10}, {kQualityType, 8}}) {
    EXPECT_EQ(ComboBox_GetCount(GetDlgItem(page, id)), count);
  }
  // Nothing has selected the node again, so the new page must have taken up the selection that the
  // shell still holds.
  Type(page, kMass, "6\r");
  EXPECT_EQ(node.user_properties["ek_hvk_mass"], "6");
}

TEST_F(Panel, DraggingItsBackgroundScrollsIt) {
  HWND view = GetParent(page);
  SetWindowPos(view, nullptr, 0, 0, 200, 200, SWP_NOMOVE | SWP_NOZORDER);
  SendMessageA(page, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 100));
  SendMessageA(page, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(2, 70));
  // Points are relative to the page, which the drag has moved up by 30, so the pointer resting at
  // the same spot on the screen is at 100 again. The move after this one comes with the button up
  // and must not scroll.
  SendMessageA(page, WM_LBUTTONUP, 0, MAKELPARAM(2, 100));
  SendMessageA(page, WM_MOUSEMOVE, 0, MAKELPARAM(2, 10));

  POINT corner{};
  MapWindowPoints(page, view, &corner, 1);
  EXPECT_EQ(corner.y, -30);
}

}  // namespace
}  // namespace host
