/*
 * Turns a filled context and its blueprint into a live combat director. Each Create first checks
 * what the scene had to supply, then copies in what the script says, and last constructs the
 * director, so a missing part fails before any director exists. The Check and Complete overloads
 * take the context bases, which lets the card battle and the classic one share them. Two factories
 * also act outside their context: one takes a card from the hand, and battle ends can set the
 * global rewards.
 */
#include "tutorial/battles/director_factories.h"

#include "commons/collections/lists.h"
#include "foundation/core/service_locator.h"
#include "services/gateway/api_gateway_client.h"
#include "services/state/global_state_service.h"
#include "tutorial/battles/sub_directors.h"

namespace Zendra::Vantorra::Game::Tutorial {
namespace {

// Blueprints carry no rating, so every scripted battle ends with this one.
constexpr int ScriptedRating = 3;

// The message is the same for every missing part, so only the call stack tells which one it was.
void Require(bool isSet) {
  if (!isSet) throw Exception("Parameter not set on director for Ftue!");
}

void Check(const CombatInitializedDirectorContextBase& context) {
  Require(context.CombatPresentationTeamsLoader && !context.PlayerCombatants.empty());
}

void Check(const TurnStartedDirectorContextBase& context) {
  Require(context.MarkersSubDirector && context.AbilityResult);
}

// Takes the base context, so whatever only one kind of battle needs must be checked by its own
// factory.
void Complete(WaveStartedDirectorBaseContext& context, const FtueWaveStartedDirectorBlueprint& blueprint) {
  Require(context.EnvironmentPresentation && context.CombatPresentationTeamsLoader && context.MarkerSubDirector);
  context.CurrentWaveIndex = blueprint.CurrentWaveIndex;
  context.EnvironmentId = blueprint.EnvironmentId;
  context.HideHeroes = blueprint.WaitForLandingAbility;
}

void Complete(AbilityExecutionDirectorContextBase& context, const FtueAbilityExecutionDirectorBlueprint& blueprint) {
  Require(context.PresentationContext);
  context.Ability = GetAbility(blueprint.AbilityGuid);
}

// The rating is set whether or not rewards are shown.
void Complete(CombatEndedDirectorContextBase& context, const FtueCombatEndedDirectorBlueprint& blueprint) {
  Require(context.EnvironmentPresentation);
  context.CombatRating = ScriptedRating;
  if (!blueprint.ShowWinRewardScreen) return;
  // Replaces the rewards held by the global service instead of adding to them. An empty list
  // therefore clears them.
  ServiceLocator<GlobalStateService>::Service().CurrentDungeonRewards = Select(
      blueprint.Rewards, [](const auto& reward) { return ResourceQuantity{reward.ResourceId, reward.Quantity}; });
}

}  // namespace

Director FtueHybridCombatInitializedDirectorFactory::Create() {
  Check(Context);
  return std::make_shared<HybridCombatInitializedDirector>(Context);
}

Director FtueHybridWaveStartedDirectorFactory::Create() {
  Complete(Context, Blueprint);
  return std::make_shared<HybridWaveStartedDirector>(Context);
}

Director FtueHybridTurnStartedDirectorFactory::Create() {
  Check(Context);
  Context.CurrentTeamType = Blueprint.CombatantType;
  return std::make_shared<HybridTurnStartedDirector>(Context);
}

Director FtueHybridAbilityExecutionDirectorFactory::Create(FtueCardSubDirector& cardSubDirector) {
  // Comes before the card is removed, so that a missing part or an unknown ability throws while
  // the hand is still untouched.
  Complete(Context, Blueprint);
  Context.CardSubDirector = &cardSubDirector;
  // Called even when the blueprint names no card; the sub-director then gets the default id.
  cardSubDirector.OnCardRemove(Blueprint.CardGuid, Hybrid::CardLostReason::CardPlayed);
  return std::make_shared<HybridAbilityExecutionDirector>(Context);
}

Director FtueHybridCombatEndedDirectorFactory::Create() {
  Complete(Context, Blueprint);
  return std::make_shared<HybridCombatEndedDirector>(Context);
}

Director FtueClassicCombatInitializedDirectorFactory::Create() {
  Check(Context);
  return std::make_shared<ClassicCombatInitializedDirector>(Context);
}

Director FtueClassicWaveStartedDirectorFactory::Create() {
  // Only the classic context has a presenter for the turn order, so the shared Complete cannot
  // check it.
  Require(static_cast<bool>(Context.TurnOrderPresenter));
  Complete(Context, Blueprint);
  return std::make_shared<ClassicWaveStartedDirector>(Context);
}

Director FtueClassicTurnStartedDirectorFactory::Create() {
  Check(Context);
  Require(static_cast<bool>(Context.CombatScreen));
  // The director gets no combatants, so it leaves the bars as the script has set them.
  const CombatantList all = std::exchange(Context.Combatants, {});
  // Uses the lookup that returns null, as does the loop below, where null is allowed; for the
  // current combatant it is an error.
  Context.CurrentCombatant = FindByCharacter(all, Blueprint.CurrentCharacterGuid);
  if (!Context.CurrentCombatant)
    throw Exception("Combatant with guid " + Blueprint.CurrentCharacterGuid.Name + " not found!");
  for (const FtueTurnStartedOrderList& entry : Blueprint.TurnOrderList) {
    const CombatantState* combatant = FindByCharacter(all, entry.CharacterGuid);
    Context.TurnOrderMovementCommands.push_back({entry.MovementCommandType,
                                                 combatant ? combatant->shared_from_this() : nullptr,
                                                 entry.CurrentIndex, entry.NextIndex});
  }
  return std::make_shared<ClassicTurnStartedDirector>(Context);
}

Director FtueClassicAbilityExecutionDirectorFactory::Create() {
  Complete(Context, Blueprint);
  return std::make_shared<ClassicAbilityExecutionDirector>(Context);
}

Director FtueClassicCombatEndedDirectorFactory::Create() {
  Complete(Context, Blueprint);
  return std::make_shared<ClassicCombatEndedDirector>(Context);
}

// Looks the ability up in the blueprints that the gateway client holds, and throws instead of
// returning null, so callers can use the result unchecked.
Shared<Ability> GetAbility(const NamedId& abilityId) {
  auto ability = ServiceLocator<ApiGatewayClient>::Service().Blueprints().AbilityRepository().Get(abilityId);
  if (!ability) throw Exception("Ability with Guid " + abilityId.Name + " is not on the blueprints");
  return ability;
}

}  // namespace Zendra::Vantorra::Game::Tutorial
