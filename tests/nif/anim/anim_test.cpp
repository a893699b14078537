/*
 * Checks keyed data, string palettes and controller sequences by what they write, read back and
 * refuse. The tests build blocks with New, change them through their setters and compare raw field
 * bytes, dumps, or the blocks read back from a written stream. The sequence tests share a fixture
 * whose controller starts with neither interpolator nor target, so a test has to supply both
 * before AddInterpolator accepts it.
 */
#include "tests/nif/support.h"

namespace nif {
namespace {

using namespace std::string_literals;

TEST(KeyframeData, TheCountFollowsTheRotationThatWasAssigned) {
  const auto data = New<NiKeyframeData>();
  const std::vector<AnimKey<Quatf>> keys{{.time = 1, .data = {1, 0, 0, 0}}, {.time = 2}};
  data->AssignRotationType(LINEAR_KEY);
  data->AssignQuaternionKeys(keys);
  const auto read = Read(Write(data)).As<NiKeyframeData>(0);
  EXPECT_EQ(read->FetchQuaternionKeys(), keys);

  // Two quaternion keys were assigned above, yet with XYZ rotation the count written is 1. An axis
  // without keys writes just a zero count, while Y writes count 1, interpolation 1, time 3 and
  // value 4.
  data->AssignRotationType(XYZ_ROTATION_KEY);
  data->AssignYRotationInterpolation(LINEAR_KEY);
  data->AssignYRotationKeys({{.time = 3, .data = 4}});
  data->AssignScaleKeys({{.time = 5, .data = 6}});
  EXPECT_EQ(FieldBytes(*data), Bytes(1, 4, /**/ 0, 1, 1, 3.0F, 4.0F, 0, /**/ 0, 1, 1, 5.0F, 6.0F));
}

TEST(MorphData, EveryMorphKeepsOneVectorForEachVertex) {
  const auto data = New<NiMorphData>();
  data->AssignMorphCount(1);
  data->SetVertexCount(2);
  data->AssignMorphVectors(0, {{1, 0, 0}, {2, 0, 0}});
  EXPECT_THAT(
      [&] { data->AssignMorphVectors(0, {}); },
      Refuses("Input array size must equal Vertex Count.  Call SetVertexCount() to resize."));
  EXPECT_THROW(data->FetchMorphKeys(1), std::out_of_range);

  // Resizing keeps the morphs in step: the lower vertex count cuts the first morph from two
  // vectors to one, and the morph added afterwards starts with one zero vector.
  data->SetVertexCount(1);
  data->AssignMorphCount(2);
  EXPECT_EQ(FieldBytes(*data, k10_1_0_0), Bytes(2, 1, '\0', Vec3f(1, 0, 0), Vec3f()));
}

TEST(StringPalette, FindsWholeTextsAndTailsButNoBeginnings) {
  const auto palette = New<NiStringPalette>();
  EXPECT_EQ(palette->FindOrAppendText("NiTriShapeData"), 0);
  // NiTriShape begins the stored text but no null follows it there, so it is appended at 15, after
  // 14 letters and their null. ShapeData runs up to that null and is found at 5, and the empty
  // text matches the null itself at 14.
  EXPECT_EQ(palette->FindOrAppendText("NiTriShape"), 15);
  EXPECT_EQ(palette->FindOrAppendText("ShapeData"), 5);
  EXPECT_EQ(palette->FindOrAppendText(""), 14);
  EXPECT_EQ(FieldBytes(*palette), Bytes(Sized("NiTriShapeData\0NiTriShape\0"s), 0));
  EXPECT_EQ(palette->FetchTextAt(5), "ShapeData");
  // The palette holds 26 bytes, so 26 is the first offset past its end.
  for (const std::int16_t outside : std::array<std::int16_t, 3>{-2, -1, 26})
    EXPECT_EQ(palette->FetchTextAt(outside), "");
}

class Sequence : public testing::Test {
 protected:
  BlockRef<NiControllerSequence> sequence_ = New<NiControllerSequence>();
  BlockRef<NiAlphaController> controller_ = New<NiAlphaController>();
  BlockRef<NiMaterialProperty> material_ = New<NiMaterialProperty>();
};

TEST_F(Sequence, RefusesAControllerThatLacksSomething) {
  const auto add = [&] { sequence_->AddInterpolator(controller_, 0); };
  const auto no_target =
      Refuses("Controller must have a target to be added to a NiControllerSequence.");
  EXPECT_THAT([&] { sequence_->AddController(nullptr); }, Refuses(HasSubstr("a null controller")));
  EXPECT_THAT([&] { sequence_->AddInterpolator(nullptr, 0); },
              Refuses(HasSubstr("a null controller")));
  EXPECT_THAT([&] { sequence_->AddController(controller_); }, no_target);
  // The controller lacks both parts here, and the interpolator is the one reported; the missing
  // target shows only once an interpolator is set.
  EXPECT_THAT(add, Refuses(HasSubstr("must have an interpolator")));
  controller_->AssignInterpolator(New<NiFloatInterpolator>());
  EXPECT_THAT(add, no_target);
  EXPECT_THAT([&] { sequence_->AddInterpolator(); }, Refuses(HasSubstr("prolems")));
  EXPECT_THAT(sequence_->FetchControlledBlocks(), IsEmpty());
}

TEST_F(Sequence, InterpolatorsShareAPaletteEvenAfterARecordWithoutOne) {
  material_->AssignName("skin");
  // This gives the controller the target without which AddController refuses it.
  material_->InsertController(controller_);
  controller_->AssignInterpolator(New<NiFloatInterpolator>());
  sequence_->AddController(controller_);
  sequence_->AddInterpolator(controller_, 1);
  sequence_->AddInterpolator(controller_, 2);

  const std::vector<ControlledBlock> records = sequence_->FetchControlledBlocks();
  EXPECT_EQ(records[0].target_name + records[0].node_name + records[0].property_type +
                records[0].controller_type,
            "skinskinNiMaterialPropertyNiAlphaController");
  EXPECT_EQ(records[1].string_palette, records[2].string_palette);
  EXPECT_EQ(records[2].string_palette->FetchPaletteText(),
            "skin\0NiMaterialProperty\0NiAlphaController\0"s);
  // "skin" and its null fill 0 to 4, so the property type starts at 5; its 18 letters and null put
  // the controller type at 24.
  EXPECT_EQ(records[2].property_type_offset, 5);
  EXPECT_EQ(records[2].controller_type_offset, 24);

  // The priority of 2 survives a round trip under user versions 10 and 11, but reads back as 0
  // under 12.
  for (const auto& [user_version, priority] : {std::pair{10, 2}, {11, 2}, {12, 0}}) {
    const Blocks read = Read(Write(sequence_, k20_0_0_5, user_version));
    EXPECT_EQ(read.As<NiControllerSequence>(0)->FetchControlledBlocks()[2].priority, priority);
  }
}

TEST_F(Sequence, TakesTheNameOfItsTextKeys) {
  const auto keys = New<NiTextKeyExtraData>();
  keys->AssignName("marks");
  sequence_->AssignTextKey(keys);
  EXPECT_THAT(sequence_->DumpText(false), HasSubstr("Text Keys Name:  marks\n"));
  EXPECT_THAT(sequence_->ListRefs(), ElementsAre(keys));
  // Removing the keys must clear the name taken from them too, so the whole dump is compared with
  // a new sequence's.
  sequence_->AssignTextKey(nullptr);
  EXPECT_EQ(sequence_->DumpText(false), New<NiControllerSequence>()->DumpText(false));
}

}  // namespace

}  // namespace nif
