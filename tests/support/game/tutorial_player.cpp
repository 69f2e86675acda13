/*
 * Plays through the tutorial by turning what is on the screen into one action at a time.
 * AwaitRequest polls until FindRequest yields an action, and Play then looks again and carries it
 * out. Nothing is remembered between rounds, so each decision rests on the present screen.
 */
#include "tests/support/game/tutorial_player.h"

#include "foundation/scenes/scene_names.h"
#include "platform/graphics/window.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "tests/support/game/battle_player.h"
#include "tutorial/overlay/ftue_presenter.h"

namespace Zendra::Vantorra::Game {
namespace {

constexpr int FramesPerGlance = 8;

bool IsOver() { return !ServiceLocator<FtueService>::Service().GetCurrentStep(); }

}  // namespace

void TutorialPlayer::Play(const std::function<bool()>& isFarEnough) {
  // `isFarEnough` is asked once a request is there but before it is met, so Play returns with that
  // request still open.
  while (AwaitRequest() && !(isFarEnough && isFarEnough())) {
    BeforeActing();
    // Searched anew, because BeforeActing may have changed the screen; an empty result just leads
    // to another wait.
    if (const Action action = FindRequest()) action();
  }
}

bool TutorialPlayer::AwaitRequest() {
  // Reading the screen is costly, so the player glances at it only now and then.
  int frames = 0;
  // The screen is read at checks 0, 8, 16 and so on, while the end of the tutorial is noticed at
  // each check.
  _game.WaitUntil([&] { return IsOver() || (frames++ % FramesPerGlance == 0 && FindRequest()); },
                  "the tutorial's next request");
  return !IsOver();
}

TutorialPlayer::Action TutorialPlayer::FindRequest() const {
  auto& game = _game;
  if (game.Sees("Tap to continue") && game.CanTap("Tutorial/Dim")) {
    return [&game] { game.TapAt(Vec2(Window::ScreenSize()) * 0.5f); };
  }
  // While the guide is shown only its hand counts; the buttons and the free battle below must
  // wait.
  if (SystemOf<World>().FindFirst<Tutorial::FtueView>()) return FollowHand();
  for (const char* button : {"Accept", "IntroForwardButton", "VictoryScreen/Continue", "GenericDialog/No"}) {
    if (game.CanTap(button)) return [&game, button] { game.Tap(button).Step(2); };
  }
  if (!SystemOf<World>().FindScene(SceneNames::CombatHybrid) || !game.CanTap("Skip")) return {};
  // Blocks until the battle ends or a dialog interrupts it. The dialog gets its "No" from the list
  // above in a later round, and the battle is then taken up again.
  return [&game] { BattlePlayer(game).PlayToTheEnd(); };
}

TutorialPlayer::Action TutorialPlayer::FollowHand() const {
  const auto hand = SystemOf<World>().FindFirst<Tutorial::FtuePointingIndicationView>();
  const auto touched = hand ? Input::Hit(hand->From()) : nullptr;
  if (!touched) return {};
  const auto button = touched->GetComponent<Button>();
  // A hit on the tutorial's own overlay means that the target is still covered, unless it is a
  // button that can be pressed.
  if (touched->GetComponentInParents<Tutorial::FtuePresenter>() && !(button && button->IsInteractable())) return {};

  // Scales the way to a screen 1080 high: in a window 720 high, 100 pixels become 150.
  const Vec2 from = hand->From(), way = (hand->To() - from) * (1080.0f / Window::ScreenSize().y);
  if (way == Vec2(0)) return [&game = _game, from] { game.TapAt(from).Step(2); };
  return [&game = _game, touched, way] { game.Drag(touched, way).Step(2); };
}

}  // namespace Zendra::Vantorra::Game
