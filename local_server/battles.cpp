/*
 * Starts battles and pays out those that a replay proves won. Start checks the team and the cost,
 * stores a record with a new signature, a seed and the heroes, and returns the context with seed
 * and signature filled in. Resolve finds the record by its signature, rebuilds the fight, replays
 * the submitted actions, then records the rating, loots the dungeon and stores the payout. The two
 * typed Resolve overloads build their own combat manager and share the template.
 */
#include "local_server/battles.h"

#include <fmt/format.h>

#include "combat_engine/rating_evaluator.h"
#include "commons/collections/lists.h"
#include "commons/errors.h"
#include "commons/guards.h"

namespace Zendra::Vantorra::Server {
namespace {

// Lost battles are never resolved, so old ones have to be forgotten.
constexpr int RememberedBattles = 100;

// Returns normally only for a win; a loss, an overlong list or a failing replay throws.
template <class TAction>
void ReplayToWin(Combat::CombatManagerOf<TAction>& manager, const std::vector<TAction>& actions) {
  // Checked before the replay, so an overlong list costs no simulation.
  if (actions.size() > MaxBattleActions)
    throw ArgumentOutOfRangeException("Actions", "The battle has too many actions.");
  try {
    if (Combat::Replay(manager, actions) == Combat::BattleOutcome::Won) return;
  } catch (const std::exception& error) {
    throw InvalidOperationException(fmt::format("The battle cannot be replayed: {}", error.what()));
  }
  // Stands outside the try block, so a loss keeps its own message and is not reported as a failed
  // replay.
  throw InvalidOperationException("The actions do not win the battle.");
}

}  // namespace

Battles::Battles(Database& database, Blueprints& blueprints, PlayerStore& store, Ledger& ledger,
                 const CombatRequirementVerifier& verifier, const DungeonLooter& looter, ISeedGenerator& seeds)
    : _blueprints(blueprints),
      _store(store),
      _ledger(ledger),
      _verifier(verifier),
      _looter(looter),
      _seeds(seeds),
      _started(database, "StartedBattle"),
      _stateFactory(store.Teams, blueprints.Dungeons, blueprints.Characters, blueprints.Abilities),
      _cardControllers(blueprints.Configs) {}

Battles::~Battles() = default;

Combat::CombatContext Battles::Start(Combat::CombatContext context, const Guid& playerId) {
  const std::string dungeonId = VerifyNotNullOrEmpty(context.DungeonId, "DungeonId");
  _verifier.Verify(dungeonId, VerifyNotEmpty(context.PlayerTeamId, "PlayerTeamId"), playerId);
  if (const auto cost = GetNonNull(_blueprints.Dungeons, dungeonId)->Cost) {
    _ledger.VerifyAffordable(playerId, cost->ResourceId, cost->ResourceAmount);
  }

  const auto heroes = _store.Teams.GetCombatants(context.PlayerTeamId);
  // The heroes are copied into the record, so later changes to the team do not alter the fight
  // that is replayed.
  const StartedBattle battle = _started.Create({.PlayerId = playerId,
                                                .Signature = NewSecret(),
                                                .DungeonId = dungeonId,
                                                .Seed = _seeds.GetSeed(),
                                                .Heroes = {heroes.begin(), heroes.end()}});
  // Runs after the new battle is stored, so that it counts among those kept. The signature of a
  // forgotten battle is refused by Resolve.
  _started.KeepNewest(playerId, RememberedBattles);
  context.Seed = battle.Seed;
  context.Signature = battle.Signature;
  return context;
}

template <class TAction>
LootResults Battles::Resolve(Combat::CombatManagerOf<TAction>& manager, const Combat::CombatResult<TAction>& result,
                             const Guid& playerId) {
  const auto found = _started.Find(playerId, NonNull(result.Signature));
  if (!found) throw ForbiddenException("The signature is not that of a battle which the player started.");
  StartedBattle battle = *found;

  // A result sent again gets the stored payout, with no second replay or loot. Its balances are
  // replaced by the current ones, in this copy and not in the record.
  if (battle.Payout) {
    for (PlayerResource& balance : Deref(battle.Payout->AffectedResources)) {
      balance = _ledger.Balance(playerId, balance.ResourceId);
    }
    return *battle.Payout;
  }

  // Dungeon, heroes and seed come from the stored record; the client's result contributes just the
  // signature and the actions.
  manager.Initialize(_stateFactory.Create(
      Combat::LoadedCombatContext{GetNonNull(_blueprints.Dungeons, battle.DungeonId), battle.Heroes, battle.Seed}));
  ReplayToWin(manager, result.Actions);
  // The rating reads the manager's final state, so it has to follow the replay. Storing the payout
  // is what marks the battle as resolved for later calls.
  battle.Payout = Finish(battle.DungeonId, playerId, Combat::RatingEvaluator::Evaluate(manager.State()));
  return *_started.Update(battle).Payout;
}

LootResults Battles::Resolve(const Combat::Hybrid::CombatResult& result, const Guid& playerId) {
  Combat::Hybrid::CombatManager manager(_stateFactory, _cardControllers);
  return Resolve(manager, result, playerId);
}

LootResults Battles::Resolve(const Combat::Classic::CombatResult& result, const Guid& playerId) {
  Combat::Classic::CombatManager manager(_stateFactory);
  return Resolve(manager, result, playerId);
}

LootResults Battles::Finish(const std::string& dungeonId, const Guid& playerId, int rating) {
  _store.FinishedDungeons.SetFinished(dungeonId, playerId, rating);
  return _looter.Loot(dungeonId, playerId);
}

}  // namespace Zendra::Vantorra::Server
