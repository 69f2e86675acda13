/*
 * Feeds small UI templates, written as JSON, to FindLookFaults and compares the lines it returns:
 * running text shown too small, pointer targets too small, and element colours without a symbol
 * beside them. FaultsOf wraps a list of children in a screen, registers it as a built-in asset and
 * checks it by name; ExpectFaults runs a table of such lists. Swatch and Tint are registered so
 * that the templates can name them as components.
 */
#include "tools/content_checker/look/look_checks.h"

#include <gmock/gmock.h>

#include <span>

#include "combat_scene/effects/recolorable_effect.h"
#include "foundation/presentation/element_view.h"
#include "platform/assets/assets.h"
#include "platform/assets/register_type.h"
#include "platform/ui/image.h"
#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Tools {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Shows an element by its colour, as the game's hero pictures do.
struct Swatch final : Component, Game::IElementView {
  // Filled from a name in the template: a Symbol of "Sign" refers to the object called Sign.
  Ref<Image> Symbol;

  Ref<SceneObject> ElementSymbol() const override { return Game::ObjectOf(Symbol); }

  BOOST_DESCRIBE_CLASS(Swatch, (Component), (Symbol), (), ())
};
REGISTER_TYPE(Swatch);

/// Takes its hero's colour, as a battle card's ground does.
struct Tint final : Game::RecolorableEffect {
  BOOST_DESCRIBE_CLASS(Tint, (Game::RecolorableEffect), (), (), ())
};
REGISTER_TYPE(Tint);

// Children is pasted between the braces of the screen's own list, so it holds named members
// without braces around them.
struct Case {
  const char* What;
  const char* Children;
  /// The element that is at fault, if one is.
  const char* Fault;
};

class LookChecks : public EngineTest {
 protected:
  /// The faults of a template with these children, which stands for a screen.
  std::vector<std::string> FaultsOf(const std::string& children) {
    // A new name for each call, Screen1, Screen2 and so on, keeps a case from meeting the template
    // of the one before.
    const std::string name = "Screen" + std::to_string(++_made);
    SystemOf<Assets>().AddBuiltIn({{name + ".json", R"({"Rect": {}, "Children": {)" + children + "}}"}});
    return FindLookFaults(name);
  }

  /// That each case finds one fault of that kind, at its element, or none.
  void ExpectFaults(std::span<const Case> cases, const std::string& kind) {
    for (const auto& [what, children, fault] : cases) {
      if (fault) {
        // Exactly one line may come back, so a second fault in the same template fails the case
        // too. The element is given by its path, such as Box/Note.
        EXPECT_THAT(FaultsOf(children), ElementsAre(HasSubstr(std::string(": ") + fault + ": " + kind))) << what;
      } else {
        EXPECT_THAT(FaultsOf(children), IsEmpty()) << what;
      }
    }
  }

 private:
  int _made = 0;
};

TEST_F(LookChecks, RunningTextIsMeasuredAsItIsShown) {
  SystemOf<Assets>().AddBuiltIn(
      {{"_Note.json", R"({"Rect": {"Size": [600, 80]}, "Label": {"Style": "Caption", "Size": 24}})"}});
  // The limit is 26 units after scaling: 30 at 0.8 is 24 and at fault, 22 at 1.25 is 27.5 and
  // passes, and 26 itself is enough. A hidden caption is checked like a shown one, and the caption
  // without a size is at fault for what is left once it shrinks into 200 x 40. The count passes at
  // 20, as it is not running text.
  const Case cases[] = {
      {"a small caption", R"("Note": {"Rect": {"Size": [600, 80]}, "Label": {"Style": "Body", "Size": 24}})", "Note"},
      {"a size inherited from a base", R"("Note": {"Extends": "_Note"})", "Note"},
      {"a size that its parent scales down",
       R"("Box": {"Rect": {"Size": 800}, "Scale": 0.8, "Children": {
            "Note": {"Rect": {"Size": [600, 80]}, "Label": {"Style": "Body", "Size": 30}}}})",
       "Box/Note"},
      {"a text that shrinks to fit", R"("Note": {"Rect": {"Size": [200, 40]},
          "Label": {"Style": "Caption", "Text": "Hold a card to see what it does"}})",
       "Note"},
      {"a hidden caption", R"("Note": {"Active": false, "Label": {"Style": "Caption", "Size": 20}})", "Note"},
      {"a caption of the smallest size",
       R"("Note": {"Rect": {"Size": [600, 80]}, "Label": {"Style": "Caption", "Size": 26}})", nullptr},
      {"a number in the display face", R"("Count": {"Rect": {"Size": 60}, "Label": {"Text": "12", "Size": 20}})",
       nullptr},
      {"a caption that a parent scales up",
       R"("Box": {"Rect": {"Size": 800}, "Scale": 1.25, "Children": {
            "Note": {"Rect": {"Size": [600, 80]}, "Label": {"Style": "Caption", "Size": 22}}}})",
       nullptr},
  };
  ExpectFaults(cases, "running text of ");
}

TEST_F(LookChecks, ATargetIsWhatThePointerHits) {
  // The smaller side needs 80 units after scaling: 120 x 100 at 0.75 is 90 x 75 and fails. Reach
  // widens a picture on each side, so 42 + 2 x 19 = 80 just passes. A child's picture counts for
  // its button as well: a 96 pad saves a 26 dot, but a 50 cross is too small when the button's own
  // picture does not catch the pointer. A toggle that is not interactable and an icon below a
  // group that ignores the pointer are no targets.
  const Case cases[] = {
      {"a small button", R"("Plus": {"Rect": {"Size": 42}, "Image": {}, "Button": {}})", "Plus"},
      {"a button that its parent scales down",
       R"("Card": {"Rect": {"Size": 400}, "Scale": 0.75, "Children": {
            "Switch": {"Rect": {"Size": [120, 100]}, "Image": {}, "Toggle": {}}}})",
       "Card/Switch"},
      {"a button stretched along a thin bar",
       R"("Bar": {"Rect": {"Anchor": "TopEdge", "Height": 60}, "Children": {"Tab": {"Rect": {"Width": 300}, "Button": {}}}})",
       "Bar/Tab"},
      {"a button whose picture does not catch the pointer",
       R"("Close": {"Rect": {"Size": 120}, "Image": {"CatchesPointer": false}, "Button": {},
            "Children": {"Cross": {"Rect": {"Size": 50}, "Image": {}}}})",
       "Close"},
      {"a small picture that reaches further",
       R"("Plus": {"Rect": {"Size": 42}, "Image": {"Reach": 19}, "Button": {}})", nullptr},
      {"a small button with a larger picture on it",
       R"("Dot": {"Rect": {"Size": 26}, "Image": {}, "Button": {}, "Children": {"Pad": {"Rect": {"Size": 96}, "Image": {}}}})",
       nullptr},
      {"a page dot that only shows", R"("Dot": {"Rect": {"Size": 26}, "Image": {}, "Toggle": {"Interactable": false}})",
       nullptr},
      {"a small button below what ignores the pointer",
       R"("Badge": {"Rect": {"Size": 76}, "Group": {"CatchesPointer": false}, "Children": {
            "Icon": {"Rect": {"Size": 40}, "Image": {}, "Button": {}}}})",
       nullptr},
  };
  ExpectFaults(cases, "a target of ");
}

TEST_F(LookChecks, AnElementShownByColourNeedsItsSymbolBesideIt) {
  EXPECT_THAT(FaultsOf(R"("Ground": {"Rect": {"Size": 200}, "Image": {}, "Swatch": {}})"),
              ElementsAre(HasSubstr(": Ground: shows an element by its colour alone")));
  EXPECT_THAT(FaultsOf(R"("Ground": {"Rect": {"Size": 200}, "Image": {}, "Swatch": {"Symbol": "Elsewhere"}},
                          "Elsewhere": {"Rect": {"Size": 60}, "Image": {}})"),
              ElementsAre(HasSubstr(": Ground: shows its element's symbol away from it, at Elsewhere")));
  // The symbol is measured with its scale: 40 x 0.5 = 20 units.
  EXPECT_THAT(FaultsOf(R"("Ground": {"Rect": {"Size": 200}, "Image": {}, "Swatch": {"Symbol": "Sign"},
                          "Children": {"Sign": {"Rect": {"Size": 40}, "Scale": 0.5, "Image": {}}}})"),
              ElementsAre(HasSubstr(": Ground: shows its element's symbol at 20 units")));
  // A symbol that is inactive in the template still counts.
  EXPECT_THAT(FaultsOf(R"("Ground": {"Rect": {"Size": 200}, "Image": {}, "Swatch": {"Symbol": "Sign"},
                          "Children": {"Sign": {"Active": false, "Rect": {"Size": 60}, "Image": {}}}})"),
              IsEmpty());

  EXPECT_THAT(FaultsOf(R"("Card": {"Rect": {"Size": 200}, "Children": {"Ground": {"Tint": {}}}})"),
              ElementsAre(HasSubstr(": Card/Ground: takes its hero's element colour outside a view")));
  // The view sits on the parent here, so the tinted ground and the symbol both belong to it.
  EXPECT_THAT(FaultsOf(R"("Card": {"Rect": {"Size": 200}, "Swatch": {"Symbol": "Sign"},
                          "Children": {"Ground": {"Tint": {}}, "Sign": {"Rect": {"Size": 60}, "Image": {}}}})"),
              IsEmpty());
  // Not made with FaultsOf, whose root always has a Rect: in this template, which has none, a tint
  // needs no view around it.
  SystemOf<Assets>().AddBuiltIn({{"Aura.json", R"({"Children": {"Glow": {"Tint": {}}}})"}});
  EXPECT_THAT(FindLookFaults("Aura"), IsEmpty());
}

TEST_F(LookChecks, TheFaultsNameTheTemplate) {
  SystemOf<Assets>().AddBuiltIn({{"Shop/Offer.json", R"({"Rect": {"Size": [300, 400]},
      "Children": {"Owned": {"Rect": {"Anchor": "BottomEdge", "Height": 40}, "Label": {"Style": "Caption", "Size": 21}},
                   "Info": {"Rect": {"Anchor": "TopRight", "Size": 48}, "Image": {}, "Button": {}}}})"}});
  // Whole lines are compared here, so the template's name keeps its folder and the measured size
  // stands beside the limit.
  EXPECT_THAT(FindLookFaults("Shop/Offer"), ElementsAre("Shop/Offer: Owned: running text of 21.0 units, under 26",
                                                        "Shop/Offer: Info: a target of 48 x 48 units, under 80"));
}

}  // namespace
}  // namespace Zendra::Vantorra::Tools
