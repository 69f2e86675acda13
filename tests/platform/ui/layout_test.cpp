/*
 * Checks where rectangles end up on the screen after anchoring, window changes, reparenting,
 * camera changes and layout groups. Most tests build an overlay from JSON with Show, change
 * something, and compare whole pixels from Where, which count from the bottom left. Changes to a
 * group's children or texts are followed by a Step before the result is read. At the reference
 * size a unit is a pixel, so the expected numbers can be worked out from the JSON.
 */
#include <gmock/gmock.h>

#include "platform/graphics/cameras/camera.h"
#include "platform/ui/label.h"
#include "platform/ui/layout/layout_groups.h"
#include "tests/platform/ui/canvas_test.h"

namespace Zendra::Vantorra::Platform {

namespace {

using Layout = CanvasTest;
using Area = std::array<int, 4>;

TEST_F(Layout, PlacesAuthoredRectangles) {
  // Four margins run left, top, right, bottom: [10, 20, 30, 40] leaves 1920 - 40 = 1880 by 1080 -
  // 60 = 1020, from (10, 40). Two are horizontal, then vertical. A position is an offset from the
  // anchor: 960 + 10 - 200 / 2 = 870.
  const std::pair<std::string, Area> cases[] = {
      {R"({})", {0, 0, 1920, 1080}},
      {R"({"Margin": [10, 20, 30, 40]})", {10, 40, 1880, 1020}},
      {R"({"Size": [200, 100], "Position": [10, 20]})", {870, 510, 200, 100}},
      {R"({"Height": 100, "Margin": 60})", {60, 490, 1800, 100}},
      {R"({"Anchor": "TopRight", "Size": 100, "Margin": 20})", {1800, 960, 100, 100}},
      {R"({"Anchor": "TopRight", "Size": 100, "Margin": 20, "Pivot": "Center"})", {1800, 960, 100, 100}},
      {R"({"Anchor": "BottomEdge", "Height": 80, "Margin": [30, 5], "Pivot": "TopLeft"})", {30, 5, 1860, 80}},
      {R"({"Anchor": [0.25, 0, 0.75, 0.5]})", {480, 0, 960, 540}},
  };
  for (const auto& [rect, expected] : cases) {
    Show(R"("A": {"Rect": )" + rect + "}");
    EXPECT_EQ(Where("A"), expected) << rect;
  }
}

TEST_F(Layout, TheReferenceSizeFitsEveryWindowAndMovedObjectsStayAnchored) {
  Show(R"("A": {"Rect": {"Anchor": "TopRight", "Size": 100}})");
  root->Find("A")->SetPosition({1820, 1080, 0});
  EXPECT_EQ(Get<UiRect>("A").AnchoredPosition(), Vec2(-100, 0));
  player.Resize({960, 720});
  // The smaller ratio sets the scale: 960 / 1920 = 0.5 against 720 / 1080, so the canvas is 720 /
  // 0.5 = 1440 units high. The right edge of A is at (1920 - 100) * 0.5 = 910, its left at 860.
  EXPECT_EQ(root->GetComponent<UiRect>()->Size(), Vec2(1920, 1440));
  EXPECT_EQ(Where("A"), (Area{860, 670, 50, 50}));
  player.Resize({2520, 1080});
  EXPECT_EQ(Where("A"), (Area{2320, 980, 100, 100}));
}

TEST_F(Layout, ReparentingKeepsEitherTheAnchoringOrThePlace) {
  Show(R"("Box": {"Rect": {"Anchor": "BottomLeft", "Size": 400}},
          "A": {"Rect": {"Anchor": "TopEdge", "Height": 50}}, "B": {"Rect": {"Anchor": "TopEdge", "Height": 50}})");
  root->Find("A")->SetParent(root->Find("Box"), Keep::Local);
  root->Find("B")->SetParent(root->Find("Box"), Keep::World);
  EXPECT_EQ(Where("A"), (Area{0, 350, 400, 50}));
  EXPECT_EQ(Where("B"), (Area{0, 1030, 1920, 50}));
  Get<UiRect>("B").SetWidth(100);
  Get<UiRect>("B").KeepInsideParent();
  // B lay above and to the right of the box, so it moves to the box's top right corner: 400 - 100
  // = 300 and 400 - 50 = 350.
  EXPECT_EQ(Where("B"), (Area{300, 350, 100, 50}));
}

TEST_F(Layout, ACanvasFollowsWhicheverCameraDrawsIt) {
  const auto eye = Make(R"({"Camera": {"FieldOfView": 35}, "Position": [3, 8, -12], "Rotation": [25, 40, 0]})");
  Show(R"("A": {"Rect": {"Anchor": "TopLeft", "Size": 100}, "Image": {}})");
  const auto camera = eye->GetComponent<Camera>();
  root->GetComponent<Canvas>()->SetCamera(camera);
  eye->SetPosition({-5, 2, 1});
  player.Step();
  EXPECT_EQ(Where("A"), (Area{0, 980, 100, 100}));

  // Moves the top left corner of A to the world point seen at (500, 400), so A covers 500 to 600
  // across and 300 to 400 up.
  root->Find("A")->SetPosition(camera->ScreenToWorld({500, 400, 1}));
  EXPECT_EQ(Draw()(550, 350), 0xffffff);
  eye->DestroyNow();
  player.Step();
  // Without its camera the canvas still shows A where it was moved to.
  EXPECT_EQ(Where("A"), (Area{500, 300, 100, 100}));
}

TEST_F(Layout, ARowSharesItsRoomAmongActiveChildren) {
  Show(R"("Row": {"Rect": {"Anchor": "BottomLeft", "Size": [1000, 200]}, "Row": {"Spacing": 10, "Padding": 20},
          "Children": {"A": {"Rect": {"Size": 100}}, "Pip": {"Rect": {"Size": 10, "Free": true}},
                       "B": {"Rect": {"Grow": 1}}, "C": {"Rect": {"Grow": 3, "Height": 40}}}})");
  EXPECT_EQ(Where("A"), (Area{20, 50, 100, 100}));
  // Padding, A and two gaps leave 1000 - 40 - 100 - 20 = 840, shared 1 to 3 as 210 and 630. Pip is
  // free and takes no room or gap.
  EXPECT_EQ(Where("B"), (Area{130, 20, 210, 160}));
  EXPECT_EQ(Where("C"), (Area{350, 80, 630, 40}));
  root->Find("B")->SetActive(false);
  player.Step();
  // With B goes its gap: 960 - 100 - 10 = 850, all for C.
  EXPECT_EQ(Where("C"), (Area{130, 80, 850, 40}));
}

TEST_F(Layout, AGridFillsByRowsOrByColumns) {
  // Its last brace closes G, which the strings put before it leave open.
  const std::string cells = R"("Children": {"A": {"Rect": {}}, "B": {"Rect": {}}, "C": {"Rect": {}}}})";
  Show(R"("G": {"Rect": {"Anchor": "BottomLeft", "Width": 250, "Fit": "Height"}, "Grid": {"Spacing": 10},)" + cells);
  // Two cells and a gap take 210 of the 250, and three would need 320. The 40 left over are split,
  // so the columns start at 20 and 130.
  EXPECT_EQ(Where("B"), (Area{130, 110, 100, 100}));
  EXPECT_EQ(Where("C"), (Area{20, 0, 100, 100}));
  Show(R"("G": {"Rect": {"Anchor": "BottomLeft", "Fit": "Both"}, "Grid": {"Spacing": 10, "Rows": 2},)" + cells);
  // With a number of rows set, cells go down each column first, so B lies below A, unless
  // FillsRows is set as below.
  EXPECT_EQ(Where("B"), (Area{0, 0, 100, 100}));
  EXPECT_EQ(Where("C"), (Area{110, 110, 100, 100}));
  Show(
      R"("G": {"Rect": {"Anchor": "BottomLeft", "Fit": "Both"}, "Grid": {"Spacing": 10, "Rows": 2, "FillsRows": true},)" +
      cells);
  EXPECT_EQ(Where("B"), (Area{110, 110, 100, 100}));
  EXPECT_EQ(Where("C"), (Area{0, 0, 100, 100}));
}

TEST_F(Layout, ALongerTextGrowsEverythingThatFitsIt) {
  Show(R"("Tip": {"Active": false, "Rect": {"Width": 400, "Fit": "Height"}, "Column": {"Spacing": 0}, "Children": {
            "Line": {"Row": {}, "Children": {
              "Text": {"Rect": {"Grow": 1}, "Label": {"Style": "Body", "Size": 40, "Text": "One"}}}},
            "Foot": {"Rect": {"Height": 10}}}})");
  // Tip is inactive, so the layout is asked to take in inactive objects too.
  root->GetComponent<UiRect>()->LayOutNow(Among::All);
  EXPECT_EQ(Get<UiRect>("Tip").Height(), 60);
  Get<Label>("Text").SetText("Words enough for a second line\nand a third");
  player.Step();
  root->Find("Tip")->SetActive(true);
  player.Step();
  // Three lines of 50 and the foot of 10: the first sentence wraps at 400 units, and the line
  // break adds the third.
  EXPECT_EQ(Get<UiRect>("Tip").Height(), 160);
  EXPECT_EQ(Get<Label>("Text").ShownFontSize(), 40);
}

TEST_F(Layout, WhatDidNotChangeIsNotLaidOutAgain) {
  Show(R"("Row": {"Row": {}, "Children": {"A": {"Rect": {"Size": 100}, "Children": {"Text": {"Label": "1"}}}}})");
  // A place that the row would not give, so it lasts only while the row is not laid out again. A
  // has a fixed size, so a new text inside it changes nothing for the row.
  Get<UiRect>("A").SetAnchoredPosition({0, 77});
  Get<Label>("Text").SetText("2");
  player.Step(3);
  EXPECT_EQ(Get<UiRect>("A").AnchoredPosition().y, 77);
}

TEST_F(Layout, FaultyContentNamesItsField) {
  for (const auto& [json, field] : {std::pair{R"({"Rect": {"Anchor": "Up"}})", "Anchor"},
                                    {R"({"Label": {"Style": "Loud"}})", "Style"},
                                    {R"({"Image": {"Symbol": "no-such"}})", "Symbol"}}) {
    // The exception is thrown inside Make, so the matcher is given a callable to run.
    EXPECT_THAT([&] { Make(json); }, testing::ThrowsMessage<ContentException>(testing::HasSubstr(field)));
  }
}

}  // namespace

}  // namespace Zendra::Vantorra::Platform
