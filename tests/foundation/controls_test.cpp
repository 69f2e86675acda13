/*
 * Drives UI and character controls through simulated frames, presses and bus messages, then reads
 * the resulting components back. A test hands inline JSON to Show, which registers it as an asset,
 * instantiates it and returns the wanted component; list tests go through ShowList, which adds the
 * row template first. The inherited game object then advances time and sends input, so an
 * expectation about motion depends on the waits before it. Where several inputs follow one
 * another, callbacks append to one string, which checks both what was heard and in which order.
 */
#include <gmock/gmock.h>
#include <cmath>
#include <numeric>

#include "foundation/characters/character_input_event_handler.h"
#include "foundation/characters/health_bar_preview_ui.h"
#include "foundation/characters/rotate_towards_camera.h"
#include "foundation/pools/pool_service.h"
#include "foundation/presentation/color_settings.h"
#include "foundation/ui/controls/dynamic_list.h"
#include "foundation/ui/controls/hoverable_button.h"
#include "foundation/ui/controls/overlays.h"
#include "foundation/ui/controls/progress_bars.h"
#include "foundation/ui/controls/text_message.h"
#include "foundation/ui/controls/ui_click_detector.h"
#include "foundation/ui/legacy/screen_registry.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/slider.h"
#include "tests/support/foundation_test.h"

namespace Zendra::Vantorra::Game {
namespace {

struct NumberRow final : WidgetBaseOf<int> {
  void SetContext(const int& number) override { Owner().GetComponent<Label>()->SetText(std::to_string(number)); }

  BOOST_DESCRIBE_CLASS(NumberRow, (WidgetBase), (), (), ())
};
REGISTER_TYPE(NumberRow);

using NumberList = UIDynamicList<NumberRow, int>;
// The alias name is registered too, because the JSON in ShowList names the component by the key
// NumberList.
REGISTER_TYPE(NumberList);

class Controls : public FoundationTest {
 protected:
  // Gives each template a fresh name from the counter, so several calls in one test do not share
  // an asset. With isOnCanvas the instance goes under Views; without it the instance has no
  // parent, which suits cameras and models. The search includes children, so T may sit below the
  // template's root.
  template <class T>
  Ref<T> Show(const std::string& json, bool isOnCanvas = true) {
    const std::string name = "Test" + std::to_string(++_count);
    SystemOf<Assets>().AddBuiltIn({{name + ".json", json}});
    const auto views = ServiceLocator<UiService>::Service().Owner().Find("Views");
    return Instantiate(LoadTemplate(name), isOnCanvas ? views : nullptr)->GetComponentInChildren<T>();
  }

  /// Three rows are in view, and five widgets serve them.
  Ref<NumberList> ShowList(std::vector<int> numbers) {
    SystemOf<Assets>().AddBuiltIn({{"Row.json", R"({"Label": {}, "NumberRow": {}})"}});
    const auto list = Show<NumberList>(R"({"Name": "List", "Extends": "Kit/ScrollColumn", "Rect": {"Size": [400, 300]},
        "NumberList": {"ScrollOrientation": "Vertical", "ElementHeight": 100, "Template": "@Row"},
        "Children": {"Content": {"Column": null, "Rect": {"Fit": "None"}}}})");
    // The comparer puts the numbers in ascending order, whatever order the caller passes.
    list->SetContext({.Data = std::move(numbers), .SortComparer = std::less<int>()});
    return list;
  }

  // Joins the labels in hierarchy order with a space after each. A label without text would still
  // add its space, so the exact strings expected by the tests also show that spare widgets are
  // outside the search.
  static std::string Rows(const Ref<NumberList>& list) {
    std::string text;
    for (const auto& label : list->Owner().GetComponentsInChildren<Label>()) text += label->Text() + ' ';
    return text;
  }

 private:
  int _count = 0;
};

TEST_F(Controls, TheTokenBar) {
  const auto bar = Show<DefaultProgressBar>(R"({"Name": "Bar", "Extends": "UI/Widgets/ProgressBar"})");
  const auto shown = [&](bool isMaxStarred, int tokens, int needed) {
    bar->SetTokensPresentation(isMaxStarred, tokens, needed);
    return std::pair(bar->Owner().GetComponent<Slider>()->Value(), game.TextOf("Bar"));
  };

  // 5 of 20 fills 0.25 of the bar. 30 of 20 stops at 1 while the text keeps the real count, a need
  // of 0 counts as full instead of dividing by zero, and the starred maximum replaces the numbers.
  EXPECT_THAT(shown(false, 5, 20), testing::Pair(0.25f, "5/20"));
  EXPECT_THAT(shown(false, 30, 20), testing::Pair(1, "30/20"));
  EXPECT_THAT(shown(false, 0, 0), testing::Pair(1, "0/0"));
  EXPECT_THAT(shown(true, 0, 20), testing::Pair(1, "MAX"));
  // NAN is tried as well because it compares false with both bounds, so a check for below 0 or
  // above 1 would let it through. The refused values leave the earlier full progress in place.
  for (const float invalid : {-0.1f, 1.1f, NAN}) EXPECT_THROW(bar->SetProgress(invalid), ArgumentException);
  EXPECT_TRUE(bar->IsFilled());
}

TEST_F(Controls, TheNewestStarPulsesAndComesToRest) {
  const auto stars = Show<StarsProgressBar>(R"({"Extends": "UI/Widgets/ThreeStarBar"})");
  stars->Initialize();
  stars->SetProgress(2);
  stars->PlayEffect();
  game.Wait(0.2);

  const auto colors = ColorSettingsLoader::Load()->Star;
  EXPECT_EQ(game.Find("Star2")->GetComponent<Image>()->GetColor(), colors.Active);
  EXPECT_EQ(game.Find("Star3")->GetComponent<Image>()->GetColor(), colors.Disabled);
  // The pulse is caught 0.2 seconds in, when the star is enlarged; one second later it must be
  // back at exactly its normal scale.
  EXPECT_GT(game.Find("Star2")->LocalScale().x, 1.5f);
  EXPECT_EQ(game.Wait(1).Find("Star2")->LocalScale(), Vec3(1));

  // A progress beyond the three stars counts as the last one, so 9 makes Star3 pulse.
  stars->SetProgress(9);
  stars->PlayEffect();
  EXPECT_GT(game.Wait(0.2).Find("Star3")->LocalScale().x, 1.5f);
}

TEST_F(Controls, AFlashFollowsItsCurveAndThenDisappears) {
  const auto light = Show<FullScreenFlash>(R"({"Extends": "UI/Widgets/FullScreenFlash"})")->Owner().Find("Light");
  game.Step();
  // The colour has alpha 0.5 and the flash lasts 1 second. Halfway along a linear curve the alpha
  // is 0.5 * 0.5 = 0.25, and the tolerance allows for whole frames. After 0.5 + 0.6 = 1.1 seconds
  // the flash is over and its light inactive.
  Bus().Publish(FlashScreenMessage({1, 0, 0, 0.5f}, 1, Curve::Linear()));

  game.Wait(0.5);
  EXPECT_NEAR(light->GetComponent<Image>()->Alpha(), 0.25f, 0.04f);
  game.Wait(0.6);
  EXPECT_FALSE(light->IsActiveSelf());
}

TEST_F(Controls, FloatingTextsRiseAndReturnToTheirPool) {
  const auto view = Show<UiBase>(R"({"Extends": "UI/Bases/_View", "UiBase": {}})");
  // No pool for TextMessage has been added yet, so the request must pass quietly and leave the
  // view without a child.
  ShowNotEnoughResources(*view);
  EXPECT_EQ(view->Owner().ChildCount(), 0);

  ServiceLocator<ISceneObjectPoolService>::Service().AddPool(LoadTemplate<TextMessage>("UI/Widgets/TextMessage"));
  ShowNotEnoughResources(*view);
  // The position goes in as a world point but is checked in the view's local space: within a
  // second the text climbs about 25 units, from y 200 to 225.
  ShowTextMessage(*view, "Over here", view->Owner().LocalToWorld({300, 200, 0}));
  game.Wait(1);
  EXPECT_TRUE(game.Sees("Not enough resources!"));
  EXPECT_LT(glm::distance(game.Find("Over here")->LocalPosition(), Vec3(300, 225, 0)), 5);

  game.Wait(1.3);
  EXPECT_EQ(view->Owner().ChildCount(), 0);
}

TEST_F(Controls, AShortListHidesSpareWidgetsAndTakesNewItemsInOrder) {
  const auto list = ShowList({30, 10, 20});
  EXPECT_EQ(Rows(list), "10 20 30 ");

  // The second 15 is a duplicate and is not added. Five widgets would have room for it, so a
  // repeated 15 would show up in the string.
  list->AddElement(15);
  list->AddElement(15);
  EXPECT_EQ(Rows(list), "10 15 20 30 ");
}

TEST_F(Controls, ALongListRecyclesItsWidgets) {
  std::vector<int> numbers(100);
  std::iota(numbers.begin(), numbers.end(), 0);
  const auto list = ShowList(numbers);

  // Rows are 100 high, so a drag of 450 moves about four and a half rows. The 300-high window then
  // covers roughly 450 to 750, where row 6 lies.
  game.Wait(1).Drag("List", {0, 450}, 2);
  EXPECT_TRUE(game.Sees("6"));
  // Scroll position 0 is the end of the list and 1 its start. At the end the five widgets must
  // hold the last five numbers, although just three rows fit in view.
  list->SetScrollPosition(0, false);
  game.Step(2);
  EXPECT_EQ(Rows(list), "95 96 97 98 99 ");
  list->SetScrollPosition(1, true);
  game.Wait(1.2);
  EXPECT_EQ(Rows(list), "0 1 2 3 4 ");
  // Valid indexes run from 0 to 99, so 100 is the first one past the end.
  EXPECT_THROW(list->GoToElement(100, false), ArgumentOutOfRangeException);
}

TEST_F(Controls, ADragIsNoClick) {
  const auto detector =
      Show<UIClickDetector>(R"({"Name": "Pad", "Rect": {"Size": 600}, "Image": {}, "UIClickDetector": {}})");
  int clicks = 0;
  Vec2 moved(0);
  const auto clicking = detector->ClickCallback.Subscribe([&] { ++clicks; });
  // The callback reports steps and not a total, so the test adds them up; the 150 drag comes to
  // about 100.
  const auto dragging = detector->DragCallback.Subscribe([&](Vec2 step) { moved += step; });

  game.Tap("Pad").Drag("Pad", {150, 0});

  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(moved.x, 100, 15);
}

TEST_F(Controls, AModelTellsTapsFromHoldsAndIgnoresPressesOnTheInterface) {
  Show<Camera>(R"({"Tag": "MainCamera", "Position": [0, 1.4, -10], "Camera": {}})", false);
  const auto handler = Show<CharacterInputEventHandler>(
      R"({"Name": "Hero", "CapsuleCollider": {}, "CharacterInputEventHandler": {}})", false);
  std::string heard;
  const auto clicking = handler->OnClickCallback.Subscribe([&] { heard += "click "; });
  const auto holding = handler->OnHoldCallback.Subscribe([&] { heard += "hold "; });

  // A press of 0.4 seconds is a click and one of 1.5 seconds a hold, whose release must not add a
  // click.
  game.Hold("Hero", 0.4).Hold("Hero", 1.5);
  // The dimming image now lies over the model on the canvas, so the third press must reach neither
  // callback.
  Show<Image>(R"({"Extends": "Kit/Dim"})");
  game.TapOver("Hero");

  EXPECT_EQ(heard, "click hold ");
}

TEST_F(Controls, AtDoubleSpeedATapIsAsLongAndAHoldComesNoEarlier) {
  Show<Camera>(R"({"Tag": "MainCamera", "Position": [0, 1.4, -10], "Camera": {}})", false);
  const auto figure = Show<CharacterInputEventHandler>(
      R"({"Name": "Hero", "CapsuleCollider": {}, "CharacterInputEventHandler": {}})", false);
  const auto button = Show<HoverableButton>(
      R"({"Name": "Ability", "Rect": {"Anchor": "Left", "Size": 200}, "Image": {}, "HoverableButton": {}})");
  std::string heard;
  Subscriptions listening;
  listening += figure->OnClickCallback.Subscribe([&] { heard += "click "; });
  listening += figure->OnHoldCallback.Subscribe([&] { heard += "hold "; });
  listening += button->OnClick.Subscribe([&] { heard += "tap "; });
  listening += button->HoverStarted.Subscribe([&] { heard += "tooltip "; });

  // At scale 2 a press of 0.4 seconds spans 0.8 seconds of scaled time. Measured that way it would
  // pass for a hold, as 0.6 does below, so the limits have to follow unscaled time. The same goes
  // for the button, with 0.3 as a tap and 0.45 as a tooltip.
  Engine::Current().SetTimeScale(2);
  game.Hold("Hero", 0.4).Hold("Ability", 0.3);
  EXPECT_EQ(heard, "click tap ");
  game.Hold("Hero", 0.6).Hold("Ability", 0.45);
  EXPECT_EQ(heard, "click tap hold tooltip ");
  // The scale belongs to the current engine and not to a local object, so it is put back. A failed
  // EXPECT does not end the test, so this line is still reached after one.
  Engine::Current().SetTimeScale(1);
}

TEST_F(Controls, TheTurnTowardsTheCameraYieldsToTimelines) {
  const auto turn =
      Show<RotateTowardsCamera>(R"({"Position": [0, 0, 5], "Rotation": [0, 10, 0], "RotateTowardsCamera": {}})", false);
  // Runs a frame before reading, so the component has had its update after the setter.
  const auto yaw = [&] {
    game.Step();
    return turn->Owner().LocalEuler().y;
  };

  turn->Rotate(40);
  EXPECT_NEAR(yaw(), 40, 0.01);
  // Half disabled, the 40 degrees shrink to 20.
  turn->SetDisableByTimeline(0.5f);
  EXPECT_NEAR(yaw(), 20, 0.01);
  // The point differs from the object's position along x alone, which makes a quarter turn. The
  // result is the full 90, so the earlier half disable no longer reduces it.
  turn->SetTimelineAffected({-3, 0, 5}, 1);
  EXPECT_NEAR(yaw(), 90, 0.01);
  // Fully disabled, the object shows the yaw of 10 from its template again.
  turn->SetDisableByTimeline(1);
  EXPECT_NEAR(yaw(), 10, 0.01);
}

TEST_F(Controls, TheHorizontalFieldOfViewHoldsOnEveryScreen) {
  const auto camera = Show<Camera>(R"({"Tag": "MainCamera", "Camera": {}, "VerticalAspect": {}})", false);

  game.Step();
  // The vertical angle changes so that its half tangent times the aspect stays the same. At 800 by
  // 600 that is tan(21.54) * 4/3 = 0.526, and tan(16.49) * 16/9 gives the same for the first
  // screen, a horizontal field of about 55.5 degrees.
  EXPECT_NEAR(camera->FieldOfView(), 32.98, 0.02);
  game.Resize({800, 600}).Step();
  EXPECT_NEAR(camera->FieldOfView(), 43.08, 0.02);
}

TEST_F(Controls, APreviewBarFollowsItsModelAndHidesWithoutASkin) {
  const auto camera = Show<Camera>(R"({"Tag": "MainCamera", "Position": [0, 0, -10], "Camera": {}})", false);
  const auto bar = Show<HealthBarPreviewUI>(R"({"Rect": {}, "Group": {}, "HealthBarPreviewUI": {"Height": 2}})");
  const auto model = SceneObject::Create("Model");
  model->SetPosition({1, 0, 0});
  bar->SetTarget(model);
  game.Step();
  EXPECT_EQ(bar->Owner().GetComponent<UiGroup>()->Alpha(), 0);

  model->AddComponent<SkinnedMeshRenderer>();
  game.Step();
  EXPECT_EQ(bar->Owner().GetComponent<UiGroup>()->Alpha(), 1);
  // The bar lives on the canvas and the model in the world, so they are compared in screen space.
  // The expected point is the model's position raised by the Height of 2.
  const Vec2 shownAt = Canvas::Of(bar->Owner())->ToScreenPoint(bar->Owner().Position());
  EXPECT_LT(glm::distance(shownAt, Vec2(camera->WorldToScreen({1, 2, 0}))), 1);
}

TEST_F(Controls, ScrollingBlendsALabelBetweenTwoScreenPositions) {
  const auto scroll = Show<ScrollView>(R"({"Extends": "Kit/ScrollColumn", "Rect": {"Size": [400, 300]}, "Children": {
      "Marker": {"Rect": {}, "ScrollViewTweenController": {"ScrollView": "..", "LeftPositionX": 100,
                                                           "RightPositionX": 300, "Elements": ["Big"]},
                 "Children": {"Big": {"Label": {"Size": 40}, "TweenLabel": {"Original": ".", "Target": "../Small"}},
                              "Small": {"Label": {"Size": 20}}}}}})");
  const auto marker = scroll->Owner().Find("Marker");
  // Between x 100 and 300 the size goes from 20 to 40: x 150 is a quarter of the way, so 20 + 0.25
  // * 20 = 25. Positions outside the range take the nearer end, 20 for x 50 and 40 for x 900.
  for (const auto& [x, size] : {std::pair(50, 20), {150, 25}, {900, 40}}) {
    marker->SetPosition(Canvas::Of(*marker)->ToWorldPoint(Vec2(x, 0)));
    // The marker is moved by hand and not by scrolling, so the scroll callback is called directly
    // to make the controller look at the new position.
    scroll->OnScrolled(0);
    EXPECT_NEAR(marker->Find("Big")->GetComponent<Label>()->FontSize(), size, 0.1);
  }
}

TEST_F(Controls, TheLegacyRegistryShowsOneScreenAndKeepsItsBackgroundBehindTheTopDialog) {
  Legacy::UiService registry;
  const auto root = SceneObject::Create("Root");
  // Joins the names of the active children in sibling order, so one string tells both what is
  // visible and what lies behind what.
  const auto shown = [&] {
    std::string names;
    for (const auto& child : root->Children()) names += child->IsActiveSelf() ? child->Name() : "";
    return names;
  };
  for (const auto* id : {"a", "b"}) {
    const auto screen = SceneObject::Create(id, root)->AddComponent<Legacy::DefaultScreen>();
    screen->Initialize(id);
    registry.Screens().Add(screen);
  }
  registry.Screens().Show("b");
  // The background starts without a parent, so it can appear in the string only after the registry
  // has put it among Root's children.
  registry.Dialogs().SetDialogBackgroundElement(SceneObject::Create("#"));
  for (const auto* id : {"1", "2"})
    registry.Dialogs().Push(SceneObject::Create(id, root)->AddComponent<Legacy::DefaultDialog>());
  // Screen a is hidden, and the background sits directly before the top dialog: between 1 and 2 at
  // first, then before 1 once 2 is popped.
  EXPECT_EQ(shown(), "b1#2");
  registry.Dialogs().Pop();
  EXPECT_EQ(shown(), "b#1");

  registry.Dialogs().PopAll();
  // An unknown id hides the visible screen without throwing, yet CurrentScreen still answers b.
  // Locking an unknown overlay does throw.
  registry.Screens().Show("unknown");
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(registry.Screens().CurrentScreen()->Id(), "b");
  EXPECT_THROW(registry.Overlays().Lock("unknown"), Exception);
}

}  // namespace

}  // namespace Zendra::Vantorra::Game
