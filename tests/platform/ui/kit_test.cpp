/*
 * Draws a sheet of widgets in several window shapes, checks its draw calls and a few colours, then
 * works a drop-down and a dialog by taps.
 */
#include "commons/system/files.h"
#include "platform/ui/raster/atlas.h"
#include "tests/platform/ui/canvas_test.h"

namespace Zendra::Vantorra::Platform {

namespace {

using Kit = CanvasTest;

TEST_F(Kit, DrawsInEveryWindowShapeWithFewCalls) {
  Make(ReadFile("tests/platform/ui/kit_sheet.json"));
  player.Wait(0.5).Screenshot("kit/720", {1280, 720}).Screenshot("kit/1440", {2560, 1440});
  player.Screenshot("kit/4_3", {1024, 768}).Screenshot("kit/21_9", {1680, 720});

  const auto pixel = Draw();
  // The counts are read right after Draw, so they belong to that frame.
  EXPECT_LE(SystemOf<Graphics>().Counts().Calls, 20);
  const auto [left, bottom, width, height] = Where("LevelUp");
  EXPECT_EQ(pixel(left + 2, bottom + height / 2), 0x1b1733) << "the border is ink";
  EXPECT_NEAR(pixel(left + 30, bottom + height / 2) >> 8 & 0xff, 0xc7, 1) << "the face is green";
  // Reuses the height of LevelUp, so both buttons must stay in one row of the sheet.
  EXPECT_NEAR(pixel(Where("Promote")[0] + 30, bottom + height / 2) >> 8 & 0xff, 0x73, 1) << "the face is grey";

  player.Resize({1280, 720}).Tap("Meadow").Screenshot("kit/drop_down").Tap("Dunes");
  root->Find("Question")->SetActive(true);
  player.WaitFor("Stay").Screenshot("kit/dialog");
}

}  // namespace

}  // namespace Zendra::Vantorra::Platform
