/*
 * Checks how a picture's size is read from the head of a PNG file and how a picture is halved,
 * mostly with damaged files and odd sizes.
 */
#include <gtest/gtest.h>

#include "commons/errors.h"
#include "platform/graphics/bitmap.h"

namespace Zendra::Vantorra::Platform {
namespace {

TEST(Bitmaps, APngFileGivesItsSizeWithoutItsPixels) {
  for (const glm::ivec2 size : {glm::ivec2(1, 1), glm::ivec2(300, 7), glm::ivec2(7, 300)}) {
    EXPECT_EQ(Bitmap::PngSize(Bitmap(size.x, size.y, {1, 2, 3, 4}).ToPng()), size);
  }
  std::string cut = Bitmap(300, 7).ToPng();
  cut.resize(26);
  // Its size is whole; what follows is read when the pixels are.
  EXPECT_EQ(Bitmap::PngSize(cut), glm::ivec2(300, 7));
  // A PNG has 8 bytes of signature, 8 of chunk head, then 4 each of width and height, so the size
  // ends at byte 24 and 23 bytes cut into the height. Bytes 16 to 19 are the width, set to zero
  // below.
  cut.resize(23);
  std::string empty = cut;
  empty[16] = empty[17] = empty[18] = empty[19] = '\0';
  for (const std::string& damaged : {std::string("no picture"), cut, empty, std::string(Bitmap(4, 4).ToPng(), 1)}) {
    EXPECT_THROW(Bitmap::PngSize(damaged), FormatException) << damaged.size();
  }
}

TEST(Bitmaps, HalvingTakesTheMeanOfEachFourAndDropsAnOddEdge) {
  Bitmap picture(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) picture.At(x, y) = {static_cast<std::uint8_t>(x * 10 + y), 255, 0, 0};
  }
  const Bitmap half = picture.Halved();
  ASSERT_EQ(glm::ivec2(half.Width, half.Height), glm::ivec2(2, 1));
  // (0 + 10 + 1 + 11) / 4 rounds to 6, and (20 + 30 + 21 + 31) / 4 to 26.
  EXPECT_EQ(half.At(0, 0), (Pixel{6, 255, 0, 0}));
  EXPECT_EQ(half.At(1, 0), (Pixel{26, 255, 0, 0}));
  // One column has no pair, so the width halves to 0 and no pixels remain.
  EXPECT_TRUE(Bitmap(1, 9).Halved().Pixels.empty());
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
