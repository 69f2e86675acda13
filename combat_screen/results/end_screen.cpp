/*
 * Holds what the end screens share: choosing the active battle scene, collecting the player's
 * heroes for a picture, the banner, title and prompt animations, and the button that leaves the
 * battle. A derived screen starts from the folded state that OnWake sets up, then calls
 * UnfoldBanner, ShowTitle and OfferContinue with its own timing.
 */
#include "combat_screen/results/end_screen.h"

#include "combat_scene/model/presented_combatant.h"
#include "foundation/core/service_locator.h"
#include "foundation/presentation/scene_extensions.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/scenes/scene_service.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"
#include "platform/scene/world.h"
#include "platform/tween/pose_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "screens/photo_studio/photo_studio_view.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(LeaveBattleButton);

void ActivateBattleScene() {
  const auto& scenes = ServiceLocator<ISceneService>::Service();
  auto& world = SystemOf<World>();
  // Scenes that are not loaded are passed over; if several are, the last one found stays active.
  for (const char* name : {SceneNames::CombatClassic, SceneNames::CombatHybrid, SceneNames::FtueClassicCombat}) {
    const auto scene = scenes.CheckIfSceneIsLoaded(name) ? world.FindScene(name) : nullptr;
    if (scene) world.SetActiveScene(*scene);
  }
}

std::vector<PosedHero> PoseTeam(PhotoStudioCharacterViewPresenter& picture) {
  std::vector<PosedHero> heroes;
  std::vector<Ref<Component>> views;
  for (const auto& combatant : ServiceLocator<GlobalStateService>::Service().PlayerCombatants) {
    const auto hero = FindPresentation(*combatant);
    // Combatants without a presentation or a transform are left out, so the result can be shorter
    // than the team.
    if (!hero || !hero->Transform()) continue;
    hero->Show(true, false);
    hero->DisableStealth();
    hero->SetRotation(false, true);
    heroes.push_back({hero, IsDead(*combatant)});
    views.emplace_back(hero->GetAbilityTargetData());
  }
  picture.SetTeam(views);
  return heroes;
}

void EndScreenBase::OnWake() {
  _continueText->SetAlpha(0);
  // Pulses from the start and without end; until OfferContinue only the zero alpha hides it.
  TweenScale(&_continueText->Owner(), Vec3(1.1f), 0.5f)
      .With(Ease::InOutSine)
      .Repeat(Tween::Forever, Repetition::BackAndForth);
  _continueButton->SetInteractable(false);
  ResetBanner();
}

void EndScreenBase::ResetBanner() {
  KillTweens(&_background->Owner());
  // Both edges meet in the middle.
  const float inset = UiRect::Of(Owner()).Width() / 2;
  // For an owner 1080 wide the offsets become 540 and -540, which leaves no width if the
  // background is stretched across it. The vertical offsets are kept.
  _background->SetOffsets({inset, _background->OffsetMin().y}, {-inset, _background->OffsetMax().y});
  KillTweens(&_text->Owner());
  _text->Owner().SetLocalScale(Vec3(0));
}

void EndScreenBase::UnfoldBanner(float overhang) {
  const auto spring = Easing::OutElastic(1, 0.75f);
  TweenOffsetMinX(_background, -overhang, 0.75f).With(spring);
  TweenOffsetMaxX(_background, overhang, 0.75f).With(spring);
}

void EndScreenBase::ShowTitle(float delay) {
  TweenScale(&_text->Owner(), Vec3(1), 0.25f).With(Easing::OutElastic(1, 0.5f)).After(delay);
}

void EndScreenBase::OfferContinue(float delay) {
  // The button waits for the fade to finish, so a delay of 1.5 makes it usable after 2 s.
  TweenAlpha(_continueText, 1, 0.5f).After(delay).Then([this] { _continueButton->SetInteractable(true); });
}

void LeaveBattleButton::OnWake() {
  _click = Owner().GetComponent<Button>()->OnClick.Subscribe([this] {
    // Dropped first, so that further clicks do not start the scene load again.
    _click.Dispose();
    // The main scene stacks its screens in the right order only under an overlay that is alone.
    auto& ui = ServiceLocator<IUiService>::Service();
    // Has to be shown before the next call, which spares only the current screen.
    ui.CreateAndShow(UiId::LoadingOverlay);
    ui.CloseAllExceptCurrent();
    ServiceLocator<ISceneService>::Service().LoadScene(SceneNames::Main);
  });
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
