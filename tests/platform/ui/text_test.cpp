/*
 * Checks how text with colour tags becomes tinted letters, how letters are broken into lines, and
 * how a label shrinks to fit. The parsing tests need no engine; the others use the canvas fixture
 * for its theme, fonts and drawing.
 */
#include "platform/ui/label.h"
#include "platform/ui/theme.h"
#include "tests/platform/ui/canvas_test.h"

namespace Zendra::Vantorra::Platform {

namespace {

using Text = CanvasTest;

TEST(RichText, OnlyColourTagsAreTags) {
  // The inner closing tag returns to the colour outside it, so d is red again although the outer
  // tag is never closed.
  const auto letters = ParseRichText("a<color=#F00>b<color=#00ff00>é</color>d");
  ASSERT_EQ(letters.size(), 4u);
  EXPECT_FALSE(letters[0].Tint);
  EXPECT_EQ(letters[2].Code, U'é');
  EXPECT_EQ(letters[2].Tint, Vec3(0, 1, 0));
  EXPECT_EQ(letters[3].Tint, Vec3(1, 0, 0));
  // Anything that is not a complete colour tag with a valid hexadecimal value stays in the text as
  // written.
  for (const std::string text : {"<FEATURE_NAME>", "<color=#12>", "<color=red>", "<color=#fff", "1 < 2"}) {
    EXPECT_EQ(WithoutTags(text), text);
  }
  // The first two bytes of a three byte UTF-8 sequence give one letter, with no read past the end.
  EXPECT_EQ(ParseRichText("\xE2\x82").size(), 1u);
}

TEST_F(Text, BreaksAtSpacesAndOnlyIfItMustInsideAWord) {
  const Font& font = *Theme::Current()->FindStyle("Body")->Typeface;
  const auto linesOf = [&](const std::string& text) {
    // Room for four n and a space; the small margin keeps rounding from breaking the very text
    // that was measured.
    const float width = TextLayout::Of(ParseRichText("nn nn"), font, 100).Width + 0.01f;
    std::string lines;
    for (const auto& line : TextLayout::Of(ParseRichText(text), font, width).Lines) {
      // Begin and End count letters, which match byte positions here because the samples are plain
      // ASCII without tags.
      lines += text.substr(line.Begin, line.End - line.Begin) + '|';
    }
    return lines;
  };
  // Spaces at a break belong to neither line. A word is split only when it is too long for a line
  // of its own: a fifth n is wider than the space it would replace, so "nnnnnn" breaks after four.
  EXPECT_EQ(linesOf("nn nn   nn nnn"), "nn nn|nn|nnn|");
  EXPECT_EQ(linesOf("n\n\nn"), "n||n|");
  EXPECT_EQ(linesOf("nnnnnn n"), "nnnn|nn n|");
  EXPECT_LT(font.Kerning(U'A', U'V'), -0.01f);
}

TEST_F(Text, ShrinksUntilItStaysInsideItsRectangle) {
  Show(R"("A": {"Rect": {"Size": [200, 80]}, "Label": "A long farewell"})");
  EXPECT_LT(Get<Label>("A").ShownFontSize(), 34);
  const auto pixel = Draw();
  // The starting values fail both expectations if no lit pixel is found.
  int left = 1920, right = 0;
  for (int x = 700; x < 1220; ++x) {
    if (pixel(x, 538) != 0) left = std::min(left, x), right = x;
  }
  // The rectangle covers x from 860 to 1060 around the centre. With the tolerance of 8 both edges
  // must lie within it and close to its sides.
  EXPECT_NEAR(left, 868, 8);
  EXPECT_NEAR(right, 1052, 8);
}

}  // namespace

}  // namespace Zendra::Vantorra::Platform
