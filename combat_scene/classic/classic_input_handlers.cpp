/*
 * Produces a combatant's action from button presses or from the computer. A press stores the
 * ability's index, and if the current combatant can use that ability, the waiting request is
 * answered with its id and the selected targets. In a player's automatic turn the computer's
 * choice may be re-aimed: `Choose` takes the ability and targets from the base class, and
 * `TryOverrideTargets` then swaps in the selected combatant.
 */
#include "combat_scene/classic/classic_input_handlers.h"

#include <algorithm>
#include "commons/guards.h"

#include "combat_engine/state/combat_state.h"
#include "combat_screen/classic/ability_button.h"
#include "foundation/core/service_locator.h"
#include "foundation/messaging/messenger_service.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

const CombatantState& CurrentCombatant(const CombatState& state) {
  return Deref(state.CurrentTurnOrder().CurrentCombatant(), "The current combatant");
}

}  // namespace

bool PlayerClassicInputStrategy::CanExecute(const CombatantState& combatant) const {
  const auto abilities = combatant.ActiveAbilities();
  // The index starts at -1 and later comes from a button, so with three abilities only 0 to 2
  // pass.
  return _abilityIndex >= 0 && _abilityIndex < std::ssize(abilities) && abilities[_abilityIndex].IsReady();
}

Classic::CombatAction PlayerClassicInputStrategy::Execute(const CombatState& state) {
  _targets->EnsureBothSides();
  return {GetAbilityGuidFromCombatant(CurrentCombatant(state)), _targets->GetIds()};
}

Guid PlayerClassicInputStrategy::GetAbilityGuidFromCombatant(const CombatantState& combatant) const {
  // Checked again, since `Execute` can be called without `CanExecute`.
  if (!CanExecute(combatant)) throw InvalidOperationException("No usable ability has been chosen.");
  return combatant.ActiveAbilities()[_abilityIndex].Ability().Id;
}

Task<Classic::CombatAction> PlayerClassicInputHandler::GetInputAsync(std::shared_ptr<const CombatState> state) {
  // The subscription alone holds the source, so ending the one cancels the other.
  const CompletionSource<Classic::CombatAction> answer;
  auto& bus = ServiceLocator<IMessengerService>::Service();
  _presses = bus.Subscribe<AbilityButtonClickedMessage>([this, state, answer](const auto& message) {
    _strategy.OnAbilityButtonClicked(message.AbilityIndex);
    // An unusable ability leaves the request open for the next press. A press after the answer is
    // ignored, as a result can be set only once.
    if (answer.GetTask().IsCompleted() || !_strategy.CanExecute(CurrentCombatant(*state))) return;
    answer.SetResult(_strategy.Execute(*state));
  });
  return answer.GetTask();
}

Task<Classic::CombatAction> AiClassicInputHandler::GetInputAsync(std::shared_ptr<const CombatState> state) {
  co_return Choose(*state);
}

Classic::CombatAction PlayerClassicAutoInputHandler::Choose(const CombatState& state) {
  auto action = AiClassicInputHandler::Choose(state);
  TryOverrideTargets(state, action);
  return action;
}

void PlayerClassicAutoInputHandler::TryOverrideTargets(const CombatState& state, Classic::CombatAction& action) const {
  _targets->Validate();
  const CombatantState& combatant = CurrentCombatant(state);
  const bool aimsAtEnemy = ShouldAbilityTargetEnemy(combatant, action.AbilityId);
  // A player's debuff goes to the enemy and other abilities to the player's own side; for an enemy
  // it is the reverse.
  const CombatantState* selected = aimsAtEnemy == IsPlayer(combatant) ? _targets->Npc() : _targets->Player();
  // A selection outlasts another enemy's taunt, and the engine would then have no target at all.
  if (!selected || !_targets->CanTargetCombatant(*selected) || !action.SelectedCombatantIds) return;
  for (Guid& id : *action.SelectedCombatantIds) {
    // The target on the other side stays, since a buff can make an ally strike.
    const CombatantState* chosen = GetCombatant(state.CurrentTurnOrder(), id);
    // With enemy B selected, enemy A in the action becomes B, and a hero in it stays.
    if (chosen && chosen->Type() == selected->Type()) id = selected->Combatant().Id;
  }
}

bool PlayerClassicAutoInputHandler::ShouldAbilityTargetEnemy(const CombatantState& combatant, const Guid& abilityId) {
  // An id that is not among the active abilities counts as no debuff.
  return std::ranges::any_of(combatant.ActiveAbilities(), [&](const AbilityState& ability) {
    return ability.Ability().Id == abilityId && IsDebuff(ability);
  });
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
