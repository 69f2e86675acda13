/*
 * Runs pointer input through the interface and the figures of a scene, and checks which events
 * come out. A test builds its objects from JSON text, posts input itself or has player do it, and
 * then runs frames, since posted input is read when a frame runs. Callbacks append words to the
 * one string heard, which Heard() hands over and empties. One comparison therefore checks which
 * events came, how often and in what order, and an empty string proves that nothing reacted.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/core/log.h"
#include "platform/graphics/cameras/capsule_collider.h"
#include "platform/input/input.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/drop_down.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"
#include "tests/platform/ui/canvas_test.h"

namespace Zendra::Vantorra::Platform {

namespace {

using enum Input::Action::Kind;

// Turns the pointer events it receives into words, in order of arrival. It holds a reference to
// the string of the fixture, so it must not outlive that string.
class Listener final : public Component, public IPointerTarget {
 public:
  Listener(std::string& heard, bool drags) : _heard(heard), _drags(drags) {}

  bool OnPointerDown(const PointerEvent&) override { return Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  bool OnPointerClick(const PointerEvent&) override { return Note("click"); }
  // The short circuit keeps a listener that refuses drags from writing "begin", and its false
  // answer lets the gesture go on as a possible click.
  bool OnBeginDrag(const PointerEvent&) override { return _drags && Note("begin"); }
  // Only the horizontal part is noted, cut to a whole number, so the moves in the cases are whole
  // and purely horizontal.
  void OnDrag(const PointerEvent& event) override { Note(std::to_string(static_cast<int>(event.Delta.x))); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }

 private:
  // Answers true so that the handlers returning bool can note an event and accept it in one
  // expression.
  bool Note(const std::string& what) {
    _heard += what + ' ';
    return true;
  }

  std::string& _heard;
  bool _drags;
};

class Pointer : public CanvasTest {
 protected:
  void NoteClicks(const std::string& name) {
    // The name is captured by value because the callback runs long after the argument is gone.
    subscriptions += Get<Button>(name).OnClick.Subscribe([this, name] { heard += name + ' '; });
  }
  // Empties the string as it is read, so each expectation covers only what happened since the one
  // before.
  std::string Heard() { return std::exchange(heard, {}); }

  std::string heard;
  // Declared after heard and so destroyed before it, while the string that the callbacks write to
  // still exists.
  Subscriptions subscriptions;
};

// The Picture child lies under the pointer but the Listener sits on its parent Card, so words
// appear only if events climb from the object hit to a handler above it.
TEST_F(Pointer, GesturesBecomeEventsForTheNearestHandlerAbove) {
  struct Case {
    bool Drags;
    std::vector<float> Moves;
    Input::Action::Kind End;
    std::string Expected;
  };
  // Moves are distances from the press at the centre of a Card 200 wide, so 40 stays inside and
  // 300 is outside. A move of 5 is too short to begin a drag. The first drag step then counts from
  // the press: moves 5, 40, 50 give "40 10", not "35 10". Without drags, a release inside still
  // clicks after a move of 40, while leaving the Card or a Cancel loses the click.
  const Case cases[] = {
      {true, {5}, Release, "down up click "},
      {true, {5, 40, 50}, Release, "down begin 40 10 up exit end "},
      {true, {300, 310}, Release, "down begin 300 exit 10 up end "},
      {false, {40}, Release, "down up click "},
      {false, {300}, Release, "down exit up "},
      {false, {0}, Cancel, "down up exit "},
  };
  for (const auto& [drags, moves, end, expected] : cases) {
    Show(R"("Card": {"Rect": {"Size": 200}, "Children": {"Picture": {"Image": {"Color": "Clear"}}}})");
    root->Find("Card")->AddComponent<Listener>(heard, drags);
    auto& input = SystemOf<Input>();
    input.Post({Press, {960, 540}});
    for (const float x : moves) input.Post({Move, {960 + x, 540}});
    player.Wait(2);
    input.Post({end, {960 + moves.back(), 540}});
    player.Step();
    EXPECT_EQ(Heard(), expected);
    // The next case shows a Card of its own, so the old one and its Listener have to be gone
    // before that.
    root->DestroyNow();
  }
}

// The highlight leaves an opening over Play at first. The ogre is covered and stays silent, while
// the button answers through the opening although its canvas has the higher Order.
TEST_F(Pointer, AnOverlayBlocksCanvasesAndFiguresButForItsOpening) {
  const auto scene = Make(R"({"Children": {
    "Eye": {"Tag": "MainCamera", "Position": [0, 1, -10], "Camera": {}},
    "Ogre": {"Position": [4, 0, 0], "CapsuleCollider": {}},
    "Screen": {"Canvas": {"Camera": "Eye", "Order": 9}, "Children": {"Play": {"Extends": "Kit/Button"}}},
    "Overlay": {"Canvas": {}, "Children": {"Focus": {"Extends": "Kit/Highlight"}}}}})");
  NoteClicks("Play");
  auto& ogre = Get<CapsuleCollider>("Ogre");
  subscriptions += ogre.Pressed.Subscribe([&] { heard += "pressed "; });
  subscriptions += ogre.Held.Subscribe([&] { heard += "held "; });
  subscriptions += ogre.Released.Subscribe([&] { heard += "released "; });

  player.TapOver("Ogre").Tap("Play");
  EXPECT_EQ(Heard(), "Play ");
  // Moving the highlight takes the opening away from Play. The tap after it adds no word, which
  // the last expectation confirms, since it finds only the words of the ogre.
  scene->Find("Focus")->SetPosition({100, 100, 0});
  player.TapOver("Play");
  scene->Find("Overlay")->SetActive(false);
  player.Tap("Ogre");
  EXPECT_EQ(Heard(), "pressed released ") << "the frame that reads the release holds nothing";
}

TEST_F(Pointer, AButtonSinksSoundsAndMayDestroyItself) {
  Show(R"("Play": {"Extends": "Kit/Button"})");
  NoteClicks("Play");
  subscriptions += SystemOf<Input>().OnWidgetSound.Subscribe([&](const std::string& sound) { heard += sound + ' '; });
  player.Press("Play");
  // The look shrinks while the button is held and is back at exactly 1 within 0.3 seconds of the
  // release.
  EXPECT_LT(Get<UiRect>("Play").GetLook().Scale, 1);
  player.Release().Wait(0.3);
  EXPECT_EQ(Get<UiRect>("Play").GetLook().Scale, 1);
  Submit(*root->Find("Play"));
  // A pointer click and a Submit give the same pair, with the sound "Tap" ahead of the click
  // callback.
  EXPECT_EQ(Heard(), "Tap Play Tap Play ");

  Get<Button>("Play").SetInteractable(false);
  player.TapOver("Play");
  Submit(*root->Find("Play"));
  EXPECT_EQ(Heard(), "");

  Get<Button>("Play").SetInteractable(true);
  // The callback destroys the whole tree while the button is still raising its click. The extra
  // Step runs one more frame without the button, and root must then test as empty.
  subscriptions += Get<Button>("Play").OnClick.Subscribe([&] { root->DestroyNow(); });
  player.Tap("Play").Step();
  EXPECT_FALSE(root);
}

TEST_F(Pointer, APressAndAReleaseInOneFrameClickEveryKindOfButtonAlsoInLongFrames) {
  Show(R"("All": {"Column": {"Spacing": 24}, "Children": {
    "Play": {"Extends": "Kit/Button"}, "Gold": {"Extends": "Kit/Counter"},
    "Plus": {"Extends": "Kit/IconButton", "With": {"Symbol": "plus"}},
    "Tabs": {"Extends": "Kit/Tabs", "Children": {"A": {"Extends": "Kit/Tab", "With": {"IsOn": true}}, "B": {"Extends": "Kit/Tab"}}},
    "Music": {"Extends": "Kit/Switch"}, "Place": {"Extends": "Kit/DropDown"}}})");
  // The list needs an option, since picking one is how the loop closes it again.
  Get<DropDown>("Place").AddOptions({"Only"});
  // Widgets of different types have no click event in common here, so their sounds are counted
  // instead: one sound for each use.
  int used = 0;
  subscriptions += SystemOf<Input>().OnWidgetSound.Subscribe([&](const std::string&) { ++used; });
  auto& input = SystemOf<Input>();
  struct Timing {
    /// Of the frame that reads the press, and of the frame that reads the release when that is a later one.
    double PressFrame;
    std::optional<double> ReleaseFrame;
  };
  // A loaded machine draws few and long frames, so that a short click falls into one.
  const Timing timings[] = {{1.0 / 30, {}}, {0.5, {}}, {0.5, 0.5}, {1.0 / 60, 1.0 / 60}};
  for (const std::string name : {"Play", "Gold", "Plus", "B", "Music", "Place"}) {
    for (const auto& [pressFrame, releaseFrame] : timings) {
      const auto [left, bottom, width, height] = Where(name);
      // Where() gives the lower left corner and the size, so half the size is added to reach the
      // centre.
      const Vec2 point(left + width / 2.0f, bottom + height / 2.0f);
      const int before = used;
      input.Post({Move, point});
      input.Post({Press, point});
      if (releaseFrame) player.RunFrame(pressFrame);
      input.Post({Release, point});
      player.RunFrame(releaseFrame.value_or(pressFrame));
      EXPECT_EQ(used, before + 1) << name << " after frames of " << pressFrame << " s";
      // The click has opened the list, which would be in the way of the next round. Any sound made
      // by this tap does no harm, because before is read anew each time.
      if (name == "Place") player.Tap("Only");
      player.Wait(0.3);
    }
  }
  // Four clicks on a tab leave it on, whereas the switch goes on, off, on and off again.
  EXPECT_TRUE(Get<Toggle>("B").IsOn());
  EXPECT_FALSE(Get<Toggle>("Music").IsOn()) << "switched an even number of times";
}

TEST_F(Pointer, APressIsTimedByItsOwnEventsSoThatALongFrameMakesNoHold) {
  Make(R"({"Children": {
    "Eye": {"Tag": "MainCamera", "Position": [0, 1, -10], "Camera": {}}, "Ogre": {"CapsuleCollider": {}}}})");
  auto& ogre = Get<CapsuleCollider>("Ogre");
  subscriptions += ogre.Pressed.Subscribe([&] { heard += "pressed "; });
  subscriptions += ogre.Held.Subscribe([&] { heard += "held "; });
  subscriptions += ogre.Released.Subscribe([&] { heard += "released "; });
  auto& input = SystemOf<Input>();
  // The point is one unit above the origin, at the height of the camera, where the capsule of the
  // ogre is hit.
  const Vec2 point = Camera::Main()->WorldToScreen(Vec3(0, 1, 0));
  // The release comes in after a short press, but the frame that reads it took long.
  input.Post({Press, point});
  player.RunFrame(1.0 / 30);
  input.Post({Release, point});
  player.RunFrame(0.5);
  EXPECT_EQ(Heard(), "pressed released ");
  // Only the frame between the two posts counts, 1/30 s. The 0.5 s of the frame that reads the
  // release are left out, or the short press would pass for a hold.
  EXPECT_NEAR(input.PressSeconds(), 1.0 / 30, 1e-6);

  input.Post({Press, point});
  player.RunFrame(1.0 / 30);
  player.RunFrame(0.5);
  // Posted after both frames, so the press lasts 1/30 + 0.5 s. The frame that follows only reads
  // the release and adds nothing.
  input.Post({Release, point});
  player.RunFrame(1.0 / 30);
  EXPECT_EQ(Heard(), "pressed held released ") << "a press still down after a long frame is held";
  EXPECT_NEAR(input.PressSeconds(), 0.5 + 1.0 / 30, 1e-6);
}

// A column inside a row: the direction of a drag decides which of the two scrolls, and a drag that
// starts on a button must not click it.
TEST_F(Pointer, NestedListsScrollByDirectionAndCancelTheClick) {
  Show(R"("Row": {"Extends": "Kit/ScrollRow", "Rect": {"Size": [600, 400]}, "Children": {"Content": {"Children": {
    "Strip": {"Extends": "Kit/ScrollColumn", "Rect": {"Width": 400}, "Children": {"Content": {"Children": {
      "First": {"Extends": "Kit/Button"}, "Gap": {"Rect": {"Height": 2000}}}}}},
    "Space": {"Rect": {"Width": 2000}}, "Last": {"Extends": "Kit/Button"}}}}})");
  NoteClicks("First");
  NoteClicks("Last");
  auto &row = Get<ScrollView>("Row"), &strip = Get<ScrollView>("Strip");
  // A vertical drag moves the column away from its top, position 1, and leaves the row at its left
  // end, position 0.
  player.Drag("First", {0, 40}).Wait(2);
  EXPECT_LT(strip.NormalizedPosition(), 0.98f);
  EXPECT_EQ(row.NormalizedPosition(), 0);

  strip.SetNormalizedPosition(1);
  player.Drag("First", {-100, 0});
  // Read right after the release and before any waiting, so that a later rise can only come from
  // coasting.
  const float released = row.NormalizedPosition();
  player.Wait(2);
  EXPECT_GT(row.NormalizedPosition(), released + 0.01f) << "it coasts";
  // Pulls the row past its left end, which shows as a position below 0 until it springs back.
  player.Drag("Row", {600, 0});
  EXPECT_LT(row.NormalizedPosition(), 0);
  player.Wait(2);
  EXPECT_NEAR(row.NormalizedPosition(), 0, 1e-4) << "it springs back";
  // Two drags began on First, yet no click was heard.
  EXPECT_EQ(Heard(), "");

  player.TurnWheel("Strip", -50).Wait(3);
  EXPECT_NEAR(strip.NormalizedPosition(), 0, 0.01);
  const auto [left, bottom, width, height] = Where("First");
  // First has scrolled out of the strip, so a point inside its rectangle must hit nothing.
  EXPECT_FALSE(Input::HitUi(Vec2(left + 10, bottom + 10))) << "the clip hides it";
  player.Tap("Last");
  EXPECT_EQ(Heard(), "Last ");
}

TEST_F(Pointer, TabsExcludeEachOtherAlsoWhenSetByCode) {
  Show(R"("Tabs": {"Extends": "Kit/Tabs", "Children": {
    "A": {"Extends": "Kit/Tab", "With": {"IsOn": true}}, "B": {"Extends": "Kit/Tab"}}})");
  for (const std::string name : {"A", "B"}) {
    subscriptions += Get<Toggle>(name).OnChanged.Subscribe([this, name](bool on) { heard += name + (on ? "+" : "-"); });
  }
  player.Tap("B").Tap("B");
  Get<Toggle>("A").SetIsOn(true);
  // The second tap on B adds nothing, as a chosen tab stays on. At each change the old tab reports
  // off before the new one reports on, also when code makes the change.
  EXPECT_EQ(Heard(), "A-B+B-A+");
  EXPECT_FALSE(root->Find("B/Chosen")->IsActiveSelf());
}

TEST_F(Pointer, SlidersAndDropDownsReportChoicesWhileBarsLetThePointerPass) {
  Show(R"("All": {"Column": {"Spacing": 60}, "Children": {
    "Level": {"Extends": "Kit/Slider", "Slider": {"Max": 4, "WholeNumbers": true}},
    "Hero": {"Extends": "Kit/Button", "Children": {"Health": {"Extends": "Kit/Bar"}}},
    "Place": {"Extends": "Kit/DropDown"}}})");
  NoteClicks("Hero");
  const auto note = [this](int value) { heard += std::to_string(value) + ' '; };
  subscriptions += Get<Slider>("Level").OnChanged.Subscribe(note);
  subscriptions += Get<DropDown>("Place").OnChanged.Subscribe(note);
  player.Drag("Level", {400, 0}).Tap("Health");
  Get<Slider>("Level").SetMax(1);
  // The drag starts at the middle of the slider, 2 of 4, and passes 3 on its way to 4. The tap on
  // the bar clicks the button beneath it. Lowering the maximum to 1 pulls the value down from 4
  // and reports it too.
  EXPECT_EQ(Heard(), "2 3 4 Hero 1 ");

  for (int i = 0; i < 20; ++i) Get<DropDown>("Place").AddOptions({"Option " + std::to_string(i)});
  // The tap over Hero closes the open list without clicking the button, so "17" is the only word
  // heard. The second tap on Place opens the list again.
  player.Tap("Place").TapOver("Hero").Tap("Place").Tap("Option 17").WaitUntilGone("Option 3");
  EXPECT_EQ(Heard(), "17 ");
  EXPECT_EQ(player.TextOf("Place"), "Option 17");
}

TEST_F(Pointer, TheWindowsEventsArrive) {
  Show(R"("Play": {"Extends": "Kit/Button", "Rect": {"Anchor": "TopLeft"}})");
  NoteClicks("Play");
  Draw();
  // SDL_PushEvent copies the event into the queue, so passing the address of the parameter is
  // enough.
  const auto send = [](SDL_Event event) { SDL_PushEvent(&event); };
  // SDL counts y downwards from the top, so (50, 50) lies near the upper left corner, where the
  // button is anchored.
  send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 50, .y = 50}});
  send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 50, .y = 50}});
  // The middle key event is an automatic repeat and must not count, which leaves two back presses
  // out of three events.
  for (const Uint8 repeat : {0, 1, 0})
    send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
  // A frame adds "back" at most once, so hearing it twice means that the two presses were reported
  // in different frames.
  for (int frame = 0; frame < 5; ++frame) {
    player.Step();
    if (SystemOf<Input>().WasBackPressed()) heard += "back ";
  }
  EXPECT_EQ(Heard(), "Play back back ");
  send({.type = SDL_QUIT});
  player.Step();
  EXPECT_TRUE(engine.IsQuitting());
}

TEST_F(Pointer, TheDriverFailsOnCoveredTargetsAndLoggedErrors) {
  Show(R"("Play": {"Extends": "Kit/Button", "With": {"Text": "Go on"}}, "Dim": {"Extends": "Kit/Dim"})");
  const auto failsWith = [](const char* text) { return testing::ThrowsMessage<Exception>(testing::HasSubstr(text)); };
  // Dim lies over the button, so Tap has to throw instead of clicking what a user could not reach.
  EXPECT_THAT([&] { player.Tap("Go on"); }, failsWith("which is covered"));
  // When the wait runs out, the message lists the objects present with their texts, which shows
  // what was there in place of "Stop".
  EXPECT_THAT([&] { player.WaitFor("Stop", 1); }, failsWith("Play/Text  \"Go on\""));
  WriteLog(Severity::Error, "out of ink");
  EXPECT_THAT([&] { player.Step(); }, failsWith("out of ink"));

  const DateTime before = SystemClock::UtcNow();
  player.Jump(3600);
  // The clock moves on by an hour at once; the tolerance leaves room for the real time the calls
  // take.
  EXPECT_NEAR((SystemClock::UtcNow() - before).TotalSeconds(), 3600, 0.1);
}

}  // namespace

}  // namespace Zendra::Vantorra::Platform
