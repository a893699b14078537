/*
 * Tests the blocks that describe how a surface is drawn: alpha flags, texture slots, palettes and
 * pixel data. Most cases set values through the public setters and compare the end of the written
 * bytes, which shows bits and counts that the getters do not. FieldBytes writes links as null, so
 * links to textures and pixels are checked through ListRefs instead.
 */
#include <cmath>

#include "tests/nif/support.h"

namespace nif {
namespace {

TEST(AlphaProperty, EachSetterChangesOnlyItsOwnBits) {
  const auto alpha = New<NiAlphaProperty>();
  EXPECT_TRUE(alpha->FetchBlendEnabled() && alpha->FetchTriangleSort());
  EXPECT_EQ(alpha->FetchSourceBlend(), 6);
  EXPECT_EQ(alpha->FetchDestinationBlend(), 7);
  alpha->AssignFlags(0xC001);
  alpha->AssignBlendEnabled(false);
  alpha->AssignSourceBlend(-1);
  alpha->AssignDestinationBlend(0x13);
  alpha->AssignTestEnabled(true);
  alpha->AssignTestFunction(9);
  alpha->AssignTriangleSort(false);
  // From the top: two untouched bits, the sort bit, test function, test enabled, destination,
  // source and blend. Values too wide for their field are cut: -1 to 15, 0x13 to 3 and 9 to 1. The
  // sort bit has the reverse sense, so passing false sets it.
  EXPECT_EQ(alpha->FetchFlags(), 0b11'1'001'1'0011'1111'0);
}

TEST(SourceTexture, IsExternalOrInternal) {
  const auto texture = New<NiSourceTexture>();
  const auto pixels = New<NiPixelData>();
  texture->AssignInternalTexture(7, "inner", pixels);
  EXPECT_THAT(FieldBytes(*texture, k4_0_0_2),
              testing::EndsWith(Bytes('\0', '\7', kNull, 5, 2, 3, '\7')));
  EXPECT_THAT(texture->ListRefs(), ElementsAre(pixels));
  // Switching to an external file must drop the link to the pixels and leave no original file
  // name.
  texture->AssignExternalTexture("outer", nullptr);
  EXPECT_THAT(FieldBytes(*texture),
              testing::EndsWith(Bytes('\1', Sized("outer"), kNull, 5, 2, 3, '\7', '\1')));
  EXPECT_THAT(texture->ListRefs(), IsEmpty());
  EXPECT_EQ(texture->FetchOriginalFileName(), "");
}

TEST(TexturingProperty, TheCountDecidesWhichSlotsCanBeSet) {
  const auto property = New<NiTexturingProperty>();
  TextureBinding binding;
  binding.source = New<NiSourceTexture>();
  for (const int slot : {-1, 7}) {
    EXPECT_THAT([&] { property->SetTexture(slot, binding); },
                Refuses("SetTexture - Index out of range.  Call SetTextureCount to resize."));
  }
  // The count may be far larger than the number of slots that exist. Setting slot 8 then passes
  // but stores nothing, so three of the four textures are counted.
  property->SetTextureCount(1 << 30);
  for (const int slot : {1, 2, 7, 8}) property->SetTexture(slot, binding);
  EXPECT_EQ(property->CountTextures(), 3);

  // Lowering the count hides slot 2 along with its reference, leaving only slot 1.
  property->SetTextureCount(2);
  EXPECT_TRUE(property->HoldsTexture(1));
  EXPECT_FALSE(property->HoldsTexture(2));
  EXPECT_THAT(property->ListRefs(), ElementsAre(binding.source));
  EXPECT_THAT([&] { property->FetchTexture(8); }, Refuses("Invalid texture requested."));
  // What is thrown here is a plain string, so a handler for std::exception would not catch it.
  EXPECT_THROW(property->HoldsTexture(8), const char*);
}

TEST(TexturingProperty, ShaderTexturesLieInAListOfTheirOwn) {
  const auto property = New<NiTexturingProperty>();
  property->SetShaderTextureCount(2);
  property->SetShaderTexture(1, {});
  // Slot 0 was never set and takes a single false byte. Slot 1 holds a default binding, so it
  // writes true and then its fields.
  EXPECT_THAT(FieldBytes(*property),
              testing::EndsWith(Bytes(2, false, true, kNull, 3, 2, 0, false, 0)));
  EXPECT_THAT(
      [&] { property->SetShaderTexture(2, {}); },
      Refuses("SetShaderTexture - Index out of range.  Call SetShaderTextureCount to resize."));
  EXPECT_THROW(property->FetchShaderTexture(-1), std::out_of_range);
}

TEST(Palette, ComponentsAreTruncatedAndWrapAndEveryByteSurvives) {
  const auto palette = New<NiPalette>();
  EXPECT_THAT([&] { palette->AssignColors(std::vector<ColorRGBA>(255)); },
              Refuses("Palette size must be 256"));
  std::vector<ColorRGBA> colors(256);
  // Each component is multiplied by 255, truncated and wrapped to a byte: 127.5 gives 127, -25.5
  // gives -25 and so 231, and 382.5 gives 382 and so 126.
  colors[0] = {1, 0.5F, -0.1F, 1.5F};
  // Values that no integer can stand for must all become 0.
  colors[1] = {NAN, INFINITY, 1e30F, -1e30F};
  palette->AssignColors(colors);
  EXPECT_EQ(FieldBytes(*palette).substr(5, 8), Bytes("\xFF\x7F\xE7\x7E", 0));

  // A product just below i would be truncated to i - 1, so every byte value is tried.
  for (std::size_t i = 0; i < 256; ++i) colors[i] = {static_cast<float>(i) / 255, 0, 0, 1};
  palette->AssignColors(colors);
  EXPECT_EQ(palette->FetchColors(), colors);
}

TEST(PixelData, EachPixelOfAMipmapIsTheMeanOfFour) {
  const auto image = New<NiPixelData>();
  image->Reset(4, 2, PX_FMT_RGB8);
  std::vector<ColorRGBA> colors(8, {0, 0, 0, 1});
  // The left half of the image has one red pixel of four, and 63.75 is stored as 63. The right
  // half has two green ones, and 127.5 is stored as 127.
  colors[5].r = colors[2].g = colors[7].g = 1;
  testing::internal::CaptureStdout();
  image->SetColors(colors, true);
  // The first level takes 4 * 2 * 3 = 24 bytes, so the second starts there. No level follows once
  // the height is 1.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Width:  4  Height:  2  Offset:  0\nWidth:  2  Height:  1  Offset:  24\n");
  EXPECT_EQ(image->GetColors(), colors);
  EXPECT_THAT(FieldBytes(*image, k10_2_0_0),
              testing::EndsWith(Bytes(std::array<char, 6>{63, 0, 0, 0, 127, 0})));
}

TEST(PixelData, RefusesSizesAndFormatsThatDoNotFit) {
  const auto image = New<NiPixelData>();
  const auto set_four = [&] { image->SetColors(std::vector<ColorRGBA>(4), true); };
  const auto get = [&] { image->GetColors(); };
  EXPECT_THAT(image->GetColors(), IsEmpty());
  EXPECT_THAT(set_four, Refuses(HasSubstr("size informatoin")));
  // Both sizes are wrong here, and the height is the one reported.
  EXPECT_THAT([&] { image->Reset(3, 3, PX_FMT_RGB8); },
              Refuses(HasSubstr("height must be a power")));
  EXPECT_THAT([&] { image->Reset(3, 4, PX_FMT_RGB8); },
              Refuses(HasSubstr("width must be a power")));
  EXPECT_THAT([&] { image->Reset(2, 2, PixelFormat{3}); },
              Refuses(HasSubstr("not currently supported")));
  // The refused Reset still left a size and a format behind, so the complaint is now about the
  // format and no longer about the size.
  EXPECT_THAT(set_four, Refuses(HasSubstr("SetColors function only supports")));
  EXPECT_THAT(get, Refuses(HasSubstr("GetColors function only supports")));

  // The product of the sizes is 2 to the power of 32, which is 0 in 32 bits. An empty list of
  // colors must not pass for a full one.
  image->Reset(1 << 16, 1 << 16, PX_FMT_RGBA8);
  EXPECT_THAT([&] { image->SetColors({}, true); }, Refuses(HasSubstr("one color for every pixel")));
  EXPECT_THAT(get, Refuses(HasSubstr("fewer pixels")));

  // This version doesn't store the bits per pixel.
  image->Reset(2, 2, PX_FMT_RGBA8);
  EXPECT_THAT(
      [&] { Read(Write(image)).As<NiPixelData>(0)->SetColors(std::vector<ColorRGBA>(4), false); },
      Refuses(HasSubstr("bits per pixel")));
}

}  // namespace

}  // namespace nif
