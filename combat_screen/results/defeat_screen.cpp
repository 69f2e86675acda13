/*
 * Plays the defeat sequence: swords fall, the banner unfolds, the title appears, and the team's
 * picture follows on its own task. Show starts it all, and PlayAnimation resets every part first
 * because the tweens start from those poses. Terminate cancels the token that the pose task waits
 * on.
 */
#include "combat_screen/results/defeat_screen.h"

#include <chrono>
#include <utility>

#include "combat_scene/model/presented_combatant.h"
#include "foundation/core/sound_events.h"
#include "platform/assets/register_type.h"
#include "platform/tasks/waits.h"
#include "platform/tween/pose_tweens.h"
#include "screens/photo_studio/photo_studio_view.h"

namespace Zendra::Vantorra::Game::Core::Combats {

using namespace std::chrono_literals;

REGISTER_TYPE(DefeatScreen);

void DefeatScreen::Show(Transition transitionMode, Callback onDone) {
  EndScreenBase::Show(transitionMode, std::move(onDone));
  PlayAnimation();
  PostSoundEvent("UI_LoseScreen");
}

void DefeatScreen::Terminate() {
  // The pose task uses the picture after its delays, so they are cancelled before the picture is
  // terminated.
  _terminated.Cancel();
  if (_photoStudioCharacterViewPresenter) _photoStudioCharacterViewPresenter->Terminate();
  EndScreenBase::Terminate();
}

void DefeatScreen::OnWake() {
  EndScreenBase::OnWake();
  if (_photoStudioCharacterViewPresenter) _photoStudioCharacterViewPresenter->Initialize(PhotoStudioType::PlayerTeam);
  ResetAnimation();
}

void DefeatScreen::ResetAnimation() {
  ResetBanner();
  KillTweens(_container);
  _container->SetLocalRotation(NoRotation);
  KillTweens(&_swords->Owner());
  _swords->Owner().SetLocalScale(Vec3(0));
  _swords->Owner().SetLocalEuler({0, 0, -15});
  _swords->SetAnchoredPosition(_initialSwordPosition);
}

void DefeatScreen::PlayAnimation() {
  ResetAnimation();
  DropSwords();
  UnfoldBanner(32);
  ShowTitle(0.25f);
  if (_photoStudioCharacterViewPresenter) PlaySpentPosesAsync();
  // The prompt fades in from 1.5 to 2 s, and only then can the button be pressed.
  OfferContinue(1.5f);
}

// The team comes in as the swords land, and sinks down as the banner tips.
Task<> DefeatScreen::PlaySpentPosesAsync() {
  co_await RealDelay(450ms, _terminated.Token());
  _photoStudioCharacterViewPresenter->Show(true);
  ActivateBattleScene();
  const auto heroes = PoseTeam(*_photoStudioCharacterViewPresenter);
  co_await RealDelay(350ms, _terminated.Token());
  // HasFallen is not looked at here: fallen and standing heroes play the same animation.
  for (const auto& hero : heroes) {
    hero.Presentation->HideHealthBar();
    hero.Presentation->PlayExhaustionAnimation();
  }
}

void DefeatScreen::DropSwords() {
  const Ref<SceneObject> swords = &_swords->Owner();
  TweenScale(swords, Vec3(0.8f), 0.15f);
  // The fall ends at 0.5 s, just after the picture appears at 0.45 s. The hop and the
  // straightening last until 0.8 s, when the heroes sink; the container tips from 0.65 to 1.65 s.
  TweenLocalPosition(swords, Axis::Y, 140, 0.5f).With(Ease::InCirc).Then([this, swords] {
    TweenLocalJump(swords, {swords->LocalPosition().x, 0, 0}, 80, 1, 0.3f);
    TweenLocalRotation(swords, Vec3(0), 0.3f);
    TweenLocalRotation(_container, {0, 0, 4}, 1).With(Ease::OutBounce).After(0.15f);
  });
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
