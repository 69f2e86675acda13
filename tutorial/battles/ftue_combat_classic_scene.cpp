/*
 * Runs a scripted classic battle by turning each blueprint into the director that plays it. The
 * base scene prepares the shared part of every context, and this class adds the classic screen and
 * turn order before it calls the matching factory. The screen is stored when the presentation
 * context is created, and the later steps depend on it.
 */
#include "tutorial/battles/ftue_combat_classic_scene.h"

#include "combat_engine/classic/combat_manager.h"
#include "combat_screen/classic/combat_classic_screen.h"
#include "platform/assets/register_type.h"
#include "services/gateway/api_gateway_client.h"

namespace Zendra::Vantorra::Game::Tutorial {

REGISTER_TYPE(FtueCombatClassicScene);

Routine FtueCombatClassicScene::InitializeInternal(std::shared_ptr<CombatSceneContext> context) {
  // Must finish first: the next line uses `_screen`, which is set only once
  // CreatePresentationContext has run.
  co_await FtueCombatSceneBase::InitializeInternal(std::move(context));
  _screen->HideCombatSpeedInfo();
  StartScript(std::make_shared<Classic::CombatManager>(_gateway->CombatStateFactory()));
}

std::shared_ptr<CombatPresentationContextBase> FtueCombatClassicScene::CreatePresentationContext(
    Ref<CombatMarkerBase> groundMarker, Ref<CombatScreenBase> screen) {
  // Kept as the classic type, since the turn order and the speed info are reached through it.
  _screen = screen.As<CombatClassicScreen>();
  return std::make_shared<CombatClassicPresentationContext>(std::move(groundMarker), _screen);
}

// Tries the classic types in turn. A null blueprint, or one of another kind of battle, matches
// none and yields null, so a new blueprint type needs its own branch here.
Task<Director> FtueCombatClassicScene::CreateDirector(const FtueCombatDirectorBlueprint* blueprint) {
  if (const auto* start = dynamic_cast<const FtueClassicCombatInitializedDirectorBlueprint*>(blueprint)) {
    co_return FtueClassicCombatInitializedDirectorFactory(*start, PrepareInitialized()).Create();
  }
  if (const auto* wave = dynamic_cast<const FtueClassicWaveStartedDirectorBlueprint*>(blueprint)) {
    co_return FtueClassicWaveStartedDirectorFactory(*wave, {PrepareWave(*wave), &_screen->TurnOrder()}).Create();
  }
  if (const auto* turn = dynamic_cast<const FtueClassicTurnStartedDirectorBlueprint*>(blueprint)) {
    // No step points at these here, but the speech finds the health bars by them, to keep them in sight.
    SetCombatantTags();
    // The wait comes before PrepareTurn, so the context is gathered after the delay and not before
    // it.
    co_await Await(WaitSeconds(DelayBeforeStartNewTurnDirector));
    co_return FtueClassicTurnStartedDirectorFactory(*turn,
                                                    {PrepareTurn(std::make_shared<AbilityResult>()), nullptr, _screen})
        .Create();
  }
  if (const auto* ability = dynamic_cast<const FtueClassicAbilityExecutionDirectorBlueprint*>(blueprint)) {
    // ApplyEffects is an argument, so it has run before the result is built, and it supplies the
    // combatants that the result refers to.
    const auto result = FtueAbilityResultFactory().Create(*ability, ApplyEffects(*ability));
    co_return FtueClassicAbilityExecutionDirectorFactory(*ability, {PrepareAbility(*ability, result), _screen})
        .Create();
  }
  if (const auto* end = dynamic_cast<const FtueClassicCombatEndedDirectorBlueprint*>(blueprint)) {
    co_return FtueClassicCombatEndedDirectorFactory(*end, PrepareEnd()).Create();
  }
  co_return nullptr;
}

}  // namespace Zendra::Vantorra::Game::Tutorial
