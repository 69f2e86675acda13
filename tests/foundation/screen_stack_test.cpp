/*
 * Checks how screens, dialogs and overlays cover, uncover and remove one another, and what the
 * back key does to them. The fixture registers small blueprints whose views share one TestView
 * class, which counts its terminations. Tests open views, let the transitions run out, and compare
 * either the drawing order in the container or the order of the stack itself. The later tests run
 * the real generic dialog, the handlers that await its answer, and the spinner.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "commons/enums.h"
#include "foundation/messaging/messages.h"
#include "foundation/ui/android_button_listener.h"
#include "foundation/ui/dialogs/generic_dialog_handlers.h"
#include "platform/assets/register_type.h"
#include "platform/input/input.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/button.h"
#include "tests/support/foundation_test.h"

namespace Zendra::Vantorra::Game {
namespace {

using enum UiId;
using testing::ElementsAre;

struct TestView final : UiBaseOf<UiState> {
  void InitializeInternal(UiState&) override {
    // Only some templates have a close button, so a view without one is left as it is.
    if (const auto close = Owner().Find("CloseButton")) RegisterCloseButton(close->GetComponent<Button>());
  }
  void Terminate() override {
    ++*Terminations;
    UiBase::Terminate();
  }
  float Alpha() const { return Owner().GetComponent<UiGroup>()->Alpha(); }

  // Shared, so that a test can keep the counter and read it after the view has been removed.
  std::shared_ptr<int> Terminations = std::make_shared<int>();

  BOOST_DESCRIBE_CLASS(TestView, (UiBase), (), (), ())
};
REGISTER_TYPE(TestView);

class ScreenStack : public FoundationTest {
 protected:
  void Install(InjectionContainer&) override {
    std::string list;
    // For example, HelpDialog with the kind "Dialog" extends "UI/Bases/_DialogBlueprint" and uses
    // the template "TestDialog". Doubled braces are literal ones to fmt. Every entry ends in a
    // comma, since others follow it in the finished array.
    const auto add = [&](UiId id, std::string_view kind, std::string_view more = "") {
      list += fmt::format(
          R"({{"Extends": "UI/Bases/_{1}Blueprint", "With": {{"Id": "{0}"}}, "TemplatePath": "Test{1}"{2}}},)",
          EnumName(id), kind, more);
    };
    // The root mark is where CloseUntilRoot stops.
    for (const auto id : {MainScreen, CombatHybrid}) add(id, "Screen", R"(, "IsRoot": true)");
    for (const auto id : {HeroScreen, GachaScreen}) add(id, "Screen");
    for (const auto id : {HelpDialog, MerchantDialog, DetailsDialog}) add(id, "Dialog");
    add(InitialLoadingOverlay, "Overlay");
    // Written out by hand because it needs a template of its own, the one with a blocker that
    // still lets a battle be left.
    list +=
        R"({"Extends": "UI/Bases/_OverlayBlueprint", "With": {"Id": "LoadingOverlay"}, "TemplatePath": "TestLoading"},)";
    SystemOf<Assets>().AddBuiltIn({
        {"UI/UISettings.json", R"({"Type": "UiRepository", "Uis": [)" + list +
                                   R"("UI/Blueprints/GenericDialog", "UI/Blueprints/SpinnerOverlay"]})"},
        {"TestScreen.json",
         R"({"Extends": ["Kit/SkyBackground", "UI/Bases/_View"], "TestView": {"Extends": "UI/Transitions/_Fade"}})"},
        {"TestDialog.json", R"({"Extends": "UI/Bases/_Dialog", "TestView": {"Extends": "UI/Transitions/_Pop"}})"},
        {"TestOverlay.json", R"({"Extends": "UI/Bases/_View", "TestView": {}})"},
        {"TestLoading.json",
         R"({"Extends": "UI/Bases/_View", "TestView": {}, "BackKeyBlocker": {"LetsBattleBeLeft": true}})"},
    });
  }

  // The wait lets the transition finish, so the next action meets a view at rest. Tests that need
  // a running transition call CreateAndShow themselves.
  Ref<TestView> Open(UiId id, Ref<UiBase> parent = nullptr) {
    const auto view = Ui().CreateAndShow<TestView>(id, parent);
    game.Wait(0.5);
    return view;
  }

  /// Everything in the container once it is at rest, in drawing order; hidden views in brackets.
  std::string Drawn() {
    game.Wait(0.5);
    std::string names;
    for (const auto& child : ServiceLocator<UiService>::Service().Owner().Find("Views")->Children()) {
      if (child->IsActiveSelf()) {
        // The shared background is left out while inactive, as its place says nothing then.
        names += child->Name() + ' ';
      } else if (child->Name() != "Background") {
        names += '(' + child->Name() + ") ";
      }
    }
    return names;
  }
};

TEST_F(ScreenStack, ScreensHideAndDialogsDimWhatIsBelowAndTheBackKeyUndoesIt) {
  const auto main = Open(MainScreen);
  Open(HeroScreen);
  Open(HelpDialog);
  Open(MerchantDialog);
  // A screen hides the screen below it, while a dialog leaves the one below visible. The single
  // background sits directly under the topmost dialog.
  EXPECT_EQ(Drawn(), "(MainScreen) HeroScreen HelpDialog Background MerchantDialog ");

  game.Tap("MerchantDialog/CloseButton");
  EXPECT_EQ(Drawn(), "(MainScreen) HeroScreen Background HelpDialog ");
  // Two presses remove HelpDialog and HeroScreen. The third finds only MainScreen, which has to
  // stay.
  game.Back().Back().Back();
  EXPECT_EQ(Drawn(), "MainScreen ");
  EXPECT_EQ(main->Alpha(), 1);
}

TEST_F(ScreenStack, AnOverlayOnTopDecidesWhereNewViewsGo) {
  const auto main = Open(MainScreen);
  Open(HelpDialog);
  Open(DetailsDialog);
  const auto overlay = Open(InitialLoadingOverlay);
  // Although its parent is MainScreen, this dialog lands between HelpDialog and DetailsDialog, and
  // GachaScreen lands right after it. Neither comes above the overlay.
  Open(MerchantDialog, main);
  Open(GachaScreen);

  std::vector<std::string> names;
  for (const auto& view : Ui().Views()) names.push_back(view->Owner().Name());
  EXPECT_THAT(names, ElementsAre("MainScreen", "HelpDialog", "MerchantDialog", "GachaScreen", "DetailsDialog",
                                 "InitialLoadingOverlay"));
  // No view was opened as LoadingOverlay, yet a search for that id finds the initial one.
  EXPECT_EQ(Ui().GetById("LoadingOverlay"), Ref<UiBase>(overlay));
  // A dialog without a parent does go above the overlay, unlike GachaScreen, which had no parent
  // either. The earlier HelpDialog is still open, so one id can have two views at once.
  const Ref<UiBase> unparented = Open(HelpDialog);
  EXPECT_EQ(Ui().Views().back(), unparented);
}

TEST_F(ScreenStack, ClosingAViewTakesItsDialogsAlongButRefusesTheOnlyView) {
  const auto hero = Open(HeroScreen);
  EXPECT_FALSE(Ui().Close(hero));
  Open(HelpDialog);
  Open(DetailsDialog);

  // The same call was refused while the screen stood alone. With two dialogs above it, it removes
  // all three and leaves the container empty.
  EXPECT_TRUE(Ui().Close(hero));
  EXPECT_EQ(Drawn(), "");
  // This id is not among the blueprints the fixture registers.
  EXPECT_THROW(Ui().Create(IntroStory), ArgumentException);
}

TEST_F(ScreenStack, CuttingTheStackShowsTheNewTopAtOnceInItsFullPose) {
  Open(GachaScreen);
  const auto main = Open(MainScreen);
  Open(HeroScreen);
  Open(HelpDialog);

  // MainScreen is a root, so the cut ends there and GachaScreen, which lies below it, stays in the
  // stack, hidden.
  Ui().CloseUntilRoot();
  // Read before any frame has run, so the full alpha cannot come from a fade that is still
  // playing.
  EXPECT_EQ(main->Alpha(), 1);
  EXPECT_EQ(Drawn(), "(GachaScreen) MainScreen ");
  Ui().CloseAllExceptCurrent();
  EXPECT_EQ(Drawn(), "MainScreen ");
}

TEST_F(ScreenStack, ASkippedShowCancelsARunningHide) {
  const auto main = Open(MainScreen);
  Ui().CreateAndShow(HeroScreen);
  // Three frames leave MainScreen in the middle of the hide that HeroScreen started.
  game.Step(3);
  Ui().CloseUntilRoot();

  // Drawn waits half a second first, time enough for a hide that was not cancelled to finish and
  // switch MainScreen off.
  EXPECT_EQ(Drawn(), "MainScreen ");
  EXPECT_EQ(main->Alpha(), 1);
}

TEST_F(ScreenStack, AShowKeepsTheCallbackOfAShowAndAHideDropsIt) {
  int calls = 0;
  const auto view = Ui().CreateAndShow(HeroScreen, nullptr, [&] { ++calls; });
  // This show brings no callback, so the first one is kept and is called once, not twice.
  view->Show();
  game.Wait(1);
  EXPECT_EQ(calls, 1);

  view->Show({}, [&] { ++calls; });
  // The hide discards the callback given just before, and the following show has none to call, so
  // the count stays at 1.
  view->Hide();
  view->Show();
  game.Wait(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(ScreenStack, ARemovedViewIsTerminatedOnceHoweverItsHideEnds) {
  Open(MainScreen);
  // Each entry meddles with a view that is already closing: nothing, a new show, a second hide, or
  // switching its object off.
  const std::function<void(UiBase&)> disturbances[] = {
      [](UiBase&) {},
      [](UiBase& view) { view.Show(); },
      [](UiBase& view) { view.Hide(); },
      [](UiBase& view) { view.Owner().SetActive(false); },
  };
  // With the four entries above this makes eight cases. An inactive view is included because its
  // hide starts on an object that is already off.
  for (const bool wasActive : {true, false}) {
    for (const auto& disturb : disturbances) {
      const auto view = Open(HelpDialog);
      // Taken before the view is closed, as the view may be gone when the count is read.
      const auto terminations = view->Terminations;
      view->Owner().SetActive(wasActive);
      Ui().Close(view);
      disturb(*view);

      // Must come before the count is read, since its wait lets the removal finish.
      EXPECT_EQ(Drawn(), "MainScreen ");
      EXPECT_EQ(*terminations, 1);
    }
  }
}

// As after a blocking call: the taps made meanwhile are read one a frame, the first of them in the frame that ends the
// hide, and the others when the view has gone and another lies under the finger.
TEST_F(ScreenStack, TapsHeldUpWhileAViewLeavesGoNowhere) {
  Open(MainScreen);
  Open(MerchantDialog);
  Open(HelpDialog);
  // Looked up once while the dialog is open. MerchantDialog has the same template, so its own
  // close button lies at the same point, and a tap let through would close it too.
  const Vec2 close = ScreenReader().Find("HelpDialog/CloseButton").Point;
  for (int tap = 0; tap < 4; ++tap) {
    SystemOf<Input>().Post({Input::Action::Kind::Press, close});
    SystemOf<Input>().Post({Input::Action::Kind::Release, close});
  }
  game.Step().Jump(1);
  EXPECT_EQ(Drawn(), "MainScreen Background MerchantDialog ");
  // A fresh tap at this very point does close the dialog, so the earlier ones were dropped and did
  // not simply miss.
  game.TapAt(close);
  EXPECT_EQ(Drawn(), "MainScreen ");
}

TEST_F(ScreenStack, InEveryBattleTheBackKeyOpensOneExitDialogAndClosesIt) {
  Open(CombatHybrid);
  // Removes the handlers present so far, so that only the test's own answers the battle message.
  // It has to come before the subscription below, which it would otherwise remove as well.
  Bus().UnsubscribeAll();
  const auto battle = Bus().Subscribe<ButtonEventMessage>([](const auto& message) {
    if (message.Id == AndroidButtonListener::OpenCloseCombatDialogMessage) Ui().CreateAndShow(HelpDialog);
  });

  game.Back();
  EXPECT_EQ(Drawn(), "CombatHybrid Background HelpDialog ");
  // The handler opens a dialog at every message, so a second message would leave another one. The
  // dialog is closed by the key itself.
  game.Back();
  EXPECT_EQ(Drawn(), "CombatHybrid ");
}

TEST_F(ScreenStack, UnderABattlesLoadingScreenTheBackKeyOnlyAsksToLeave) {
  Open(CombatHybrid);
  Bus().UnsubscribeAll();
  int asked = 0;
  // The comparison adds 1 for the battle's message and 0 for any other.
  const auto battle = Bus().Subscribe<ButtonEventMessage>(
      [&](const auto& message) { asked += message.Id == AndroidButtonListener::OpenCloseCombatDialogMessage; });
  Open(LoadingOverlay);
  const std::string loading = Drawn();

  game.Back();
  EXPECT_EQ(asked, 1);
  // A pop now would uncover the battle before it is ready.
  game.Back();
  EXPECT_EQ(Drawn(), loading);

  // Any other blocker keeps the key off altogether.
  Bus().Publish(ButtonEventMessage("CloseExitCombatConfirmationDialog"));
  Open(HelpDialog)->Owner().AddComponent<BackKeyBlocker>();
  const std::string blocked = Drawn();
  game.Back().Back();
  // Still 1, which covers the second press under the overlay as well as the two under this
  // blocker.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Drawn(), blocked);
}

TEST_F(ScreenStack, TheGenericDialogPublishesItsButtonsOnlyWhileItIsOpen) {
  Open(MainScreen);
  // Both names are qualified because the enumerators brought in above include a GenericDialog that
  // hides the class of that name.
  const auto dialog = Ui().CreateAndShow<Game::GenericDialog>(UiId::GenericDialog);
  EXPECT_THROW(dialog->Initialize("", {}), ArgumentException);
  dialog->Initialize("Do you want to leave the battle? The energy you spent will not come back.",
                     {{"Stay", "no"}, {"Leave", "yes"}});
  std::vector<std::string> ids;
  // The dialog is popped from within the handler of its own message, and the one id in the list
  // shows that it was published once.
  const auto listening = Bus().Subscribe<ButtonEventMessage>([&](const auto& message) {
    ids.push_back(message.Id);
    Ui().Pop();
  });

  game.WaitFor("Leave").Screenshot("generic_dialog");
  EXPECT_FALSE(game.Sees("Third"));
  game.Tap("Leave");
  EXPECT_FALSE(game.CanTap("Leave"));

  EXPECT_THAT(ids, ElementsAre("yes"));
  EXPECT_THAT(outside->Sounds, ElementsAre("UI_Whoosh", "UI_Default_Button"));
}

TEST_F(ScreenStack, AnAwaitedDialogAnswersAndRemovesItselfAlone) {
  // Shows the dialog, performs the action and returns which callback ran, or "none" if neither
  // did. The callbacks refer to the local answer, so they have to run before this returns, and the
  // wait gives them time to.
  const auto answerAfter = [&](const std::function<void()>& action) {
    std::string answer = "none";
    FindResourceDialogHandler({}, {}, "Short of gold")
        .ShowAsync([&] { answer = "expected"; }, [&] { answer = "other"; });
    game.WaitFor("Short of gold");
    action();
    game.Wait(0.5);
    EXPECT_FALSE(Ui().GetById("GenericDialog"));
    return answer;
  };

  EXPECT_EQ(answerAfter([&] { game.Tap("Ok"); }), "expected");
  EXPECT_EQ(answerAfter([&] { game.Back(); }), "other");
  EXPECT_EQ(answerAfter([&] { Ui().CloseUntilRoot(); }), "other");
  // HelpDialog now lies above the awaited dialog, and a message that is none of its buttons ends
  // the wait. Only the awaited dialog may go, which the last check confirms.
  EXPECT_EQ(answerAfter([&] {
              Open(HelpDialog);
              Bus().Publish(ButtonEventMessage("Unrelated"));
            }),
            "other");
  EXPECT_EQ(Drawn(), "Background HelpDialog ");
}

TEST_F(ScreenStack, AnAbandonedAwaiterClosesItsDialog) {
  // The awaiter is a temporary and is destroyed at the end of this statement, while its task lives
  // on in the variable.
  const auto answer = GenericDialogAwaiter("Still there?", "yes", {{"Yes", "yes"}}).WaitForInputTask();

  EXPECT_EQ(Drawn(), "");
  EXPECT_TRUE(answer.IsCanceled());
  // A handler left subscribed would reach into the ended wait.
  Bus().Publish(ButtonEventMessage("yes"));
}

TEST_F(ScreenStack, TheSpinnerTurnsWhileItsScopeLasts) {
  Open(MainScreen);
  {
    // The spinner is shown for the life of this object, hence the block around it.
    const UiBaseDisplay spinner(SpinnerOverlay);
    game.Wait(0.6).Screenshot("spinner");
    // Half a turn in 0.6 seconds means about 300 degrees a second. The 15 degrees of tolerance are
    // worth 0.05 seconds.
    EXPECT_NEAR(game.Find("Wheel")->LocalEuler().z, 180, 15);
  }
  EXPECT_EQ(Drawn(), "MainScreen ");
}

}  // namespace

}  // namespace Zendra::Vantorra::Game
