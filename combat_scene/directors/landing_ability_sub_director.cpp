/*
 * Stages a landing ability: a banner with the portrait and the ability's name, the enemies' health
 * bars, and the arrival of the heroes still hidden. `ExecuteAsync` shows the first two and only
 * listens for the animation trigger that starts the arrival. `ValidateHeroArrivalTrigger` is the
 * fallback for a trigger that never came, so call it before waiting on `HeroArrivalTask`, which
 * would otherwise stay open.
 */
#include "combat_scene/directors/landing_ability_sub_director.h"

#include "combat_scene/presentation/character_presentation.h"
#include "combat_scene/timelines/animation_messages.h"
#include "combat_screen/overlays/landing_ability_overlay.h"
#include "commons/guards.h"
#include "foundation/core/log.h"
#include "foundation/loaders/character_picture_loaders.h"
#include "platform/core/engine.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game::Core::Combats {

LandingAbilitySubDirector::LandingAbilitySubDirector(CombatantList playerCombatants, CombatantList enemyCombatants,
                                                     const CombatantState& combatantState)
    : _playerCombatants(std::move(playerCombatants)),
      _enemyCombatants(std::move(enemyCombatants)),
      _combatantState(combatantState) {}

Task<> LandingAbilitySubDirector::ExecuteAsync() {
  // Subscribed before the banner is shown, so a trigger sent while it opens is heard. Other
  // trigger names are ignored.
  _animationEvents = _messengerService->Subscribe<TriggerAnimationMessage>([this](const auto& message) {
    if (message.TriggerName == HeroesArrival) PlayHeroArrivalAsync();
  });
  ShowLandingAbilityBanner();
  for (const CombatantState* enemy : _enemyCombatants) PresentationOf(*enemy).ShowHealthBar();
  co_return;
}

void LandingAbilitySubDirector::ShowLandingAbilityBanner() {
  const auto portrait = LandingAbilityTextureLoader().LoadPortraitTexture(_combatantState.Character().AssetId);
  const AbilityState& ability = Deref(_combatantState.LandingAbility(), "The landing ability");
  const auto overlay = _uiService->Create<LandingAbilityOverlay>(UiId::LandingSkillOverlay);
  overlay->Set(portrait, ability.Ability().Name, _combatantState.Combatant().Color);
  overlay->Show();
}

void LandingAbilitySubDirector::ValidateHeroArrivalTrigger() {
  if (!_heroArrivalTriggered) PlayHeroArrivalAsync();
}

Task<> LandingAbilitySubDirector::PlayHeroArrivalAsync() {
  // Set before the wait, so a fallback call during the arrival does not start a second one.
  _heroArrivalTriggered = true;
  try {
    PlayArrivalOfHiddenHeroes(_playerCombatants);
    // The delay runs in real time, so the length is divided by the game's speed: at scale 2 it
    // waits 2.25 / 2 = 1.125 seconds. A scale of 0 would divide by zero, so the full 2.25 seconds
    // are used.
    const float scale = Time().Scale;
    co_await RealDelay(std::chrono::duration<float>(scale > 0 ? ArrivalSeconds / scale : ArrivalSeconds));
  } catch (const std::exception& error) {
    Log::Instance().Error(error);
  }
  // Outside the `try`, so those waiting for the arrival are released after a failure too.
  _heroArrival.TrySetResult();
}

// Needs a current wave and a current combatant. The combatant is kept by reference, so the
// battle's state must outlive the sub-director.
std::shared_ptr<LandingAbilitySubDirector> LandingAbilitySubDirectorFactory::Create(const CombatState& combatState) {
  return std::make_shared<LandingAbilitySubDirector>(
      combatState.Players().Combatants(),
      Deref(combatState.Dungeon().CurrentWave(), "The current wave").Npcs().Combatants(),
      Deref(combatState.CurrentTurnOrder().CurrentCombatant(), "The current combatant"));
}

bool PlayArrivalOfHiddenHeroes(const CombatantList& combatants) {
  bool anyArrives = false;
  for (const CombatantState* combatant : combatants) {
    // Of a visible leader, a dead hero and two hidden living ones, only the last two arrive, and
    // the result is true.
    if (!IsPlayer(*combatant) || IsDead(*combatant) || PresentationOf(*combatant).IsVisible()) continue;
    PresentationOf(*combatant).PlayArrival();
    anyArrives = true;
  }
  return anyArrives;
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
