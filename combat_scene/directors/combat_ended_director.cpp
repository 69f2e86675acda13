/*
 * Closes a battle: the factory settles the outcome when the engine reports the end, and the
 * director shows it when its turn in the queue comes. The outcome travels as an optional rating in
 * the context, where an absent value means defeat. Both outcomes share the steps around the result
 * screen: the clock, the stage, the cameras, the tutorial and the sleep timeout. The hybrid
 * variant only adds a signal before them.
 */
#include "combat_scene/directors/combat_ended_director.h"

#include <algorithm>

#include "combat_engine/rating_evaluator.h"
#include "combat_scene/clock/clock_adapters.h"
#include "combat_scene/model/combat_signals.h"
#include "combat_scene/presentation/presentation_context.h"
#include "combat_screen/results/victory_screen.h"
#include "commons/collections/lists.h"
#include "foundation/ui/ui_service.h"
#include "services/analytics/analytics_loggers.h"
#include "services/device/quality_settings_service.h"
#include "services/ftue/ftue_service.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Core::Combats {

// Awaits nothing, so the task is done once the screen has been opened, not when the player closes
// it.
Task<> CombatEndedDirectorBase::ExecuteAsync() {
  if (_context.ClockKeeperAdapter) _context.ClockKeeperAdapter->NormalizeCombatTimeScale();
  HandleEnd(_context.CombatRating);
  _qualitySettingsService->EnableSleepTimeout();
  co_return;
}

void CombatEndedDirectorBase::HandleEnd(std::optional<int> rating) {
  _context.EnvironmentPresentation->Hide();
  // The test is for presence, not for the number: a rating of 0 would still open the victory
  // screen.
  rating ? ShowVictoryScreen(*rating) : ShowDefeatScreen();
  _uiService->OverrideUiCamera(nullptr);
  _uiService->EnableCameraDefaultCullingMask();
  LogAnalyticsTutorialFunnelFirstLevelFinished();
}

void CombatEndedDirectorBase::ShowVictoryScreen(int stars) {
  // On success, `CombatValidation::UpdatedResources` stores these rewards, so the validation's
  // director has to play before this one.
  _uiService->CreateAndShow<VictoryScreen>(UiId::VictoryScreen)
      ->PlayAnimation(stars, NonNull(_globalState->CurrentDungeonRewards));
  // Counted when the screen opens, from the global state: three heroes with one dead are logged as
  // 2.
  const auto survivors =
      std::ranges::count_if(_globalState->PlayerCombatants, [](const auto& hero) { return IsAlive(*hero); });
  _levelAnalytics->LogLevelFinished(false, LevelStateEventOutCome::Win, static_cast<int>(survivors));
}

void CombatEndedDirectorBase::ShowDefeatScreen() {
  _uiService->CreateAndShow(UiId::DefeatScreen);
  _levelAnalytics->LogLevelFinished(false, LevelStateEventOutCome::Lose, 0);
}

// Called after a victory and a defeat alike. It does nothing unless the tutorial's current step
// waits for a finished dungeon.
void CombatEndedDirectorBase::LogAnalyticsTutorialFunnelFirstLevelFinished() {
  const FtueStepBehaviour* behaviour = _ftueService->GetCurrentStepBehaviour();
  if (behaviour && behaviour->Type == FtueStepBehaviourType::PlayerFinishDungeon) _ftueService->TryExecuteBehaviour();
}

Task<> HybridCombatEndedDirector::ExecuteAsync() {
  // Fired before the base class hides the stage. Without a bus the signal is skipped and the rest
  // still runs.
  if (_signalBus) _signalBus->Fire(HybridCombatEndedSignal());
  return CombatEndedDirectorBase::ExecuteAsync();
}

CombatEndedDirectorFactoryBase::CombatEndedDirectorFactoryBase(CombatManagerBase& combatManager,
                                                               CombatPresentationContextBase& presentationContext,
                                                               IClockKeeperAdapter& clockKeeperAdapter) {
  // Calls the pure virtual `Create`, which works only because it runs when an event fires, after
  // the derived factory has been built. It keeps references to the presentation context and the
  // clock adapter, so both must outlive the subscriptions.
  const auto create = [this, &presentationContext, &clockKeeperAdapter](const CombatState& state) {
    return Create({&presentationContext.Environment, DetermineCombatRating(state), &clockKeeperAdapter});
  };
  // Both events can share one function, because the outcome is read from the state and not from
  // the event that fired.
  CreateOn(combatManager.CombatCompleted, create);
  CreateOn(combatManager.PlayerTeamDead, create);
}

std::optional<int> CombatEndedDirectorFactoryBase::DetermineCombatRating(const CombatState& state) {
  // With every player dead the result is absent, which later leads to `ShowDefeatScreen`; with one
  // survivor the evaluator's number becomes the stars.
  if (state.Players().AllDead()) return std::nullopt;
  return RatingEvaluator::Evaluate(state);
}

std::shared_ptr<ICombatDirector> ClassicCombatEndedDirectorFactory::Create(
    const CombatEndedDirectorContextBase& context) {
  return std::make_shared<ClassicCombatEndedDirector>(context);
}

std::shared_ptr<ICombatDirector> HybridCombatEndedDirectorFactory::Create(
    const CombatEndedDirectorContextBase& context) {
  return std::make_shared<HybridCombatEndedDirector>(HybridCombatEndedDirectorContext{context, &_signalBus});
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
