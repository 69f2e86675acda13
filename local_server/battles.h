#pragma once

#include <boost/describe.hpp>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "combat_engine/classic/combat_manager.h"
#include "combat_engine/combat_context.h"
#include "combat_engine/hybrid/combat_manager.h"
#include "local_server/content/blueprints.h"
#include "local_server/store/ledger.h"
#include "local_server/store/player_store.h"
#include "rules/loot/dungeon_looter.h"
#include "rules/requirements/combat_requirement_verifier.h"

namespace Zendra::Vantorra::Server {

/// The longest log of a battle that is replayed: far more than any battle takes, and few enough to replay without
/// keeping other requests waiting.
inline constexpr std::size_t MaxBattleActions = 10'000;

/// What the server remembers of a battle, under its signature.
struct StartedBattle : RepositoryItemBase<> {
  Guid PlayerId;
  std::string Signature;
  std::string DungeonId;
  std::int32_t Seed = 0;
  /// As they were at the start.
  std::vector<Combatant> Heroes;
  /// Present once the battle is paid.
  std::optional<LootResults> Payout;
};
BOOST_DESCRIBE_STRUCT(StartedBattle, (RepositoryItemBase<>), (PlayerId, Signature, DungeonId, Seed, Heroes, Payout))

/// Signs the start of a battle, and pays for it once its log has been replayed to a win.
class Battles {
 public:
  Battles(Database& database, Blueprints& blueprints, PlayerStore& store, Ledger& ledger,
          const CombatRequirementVerifier& verifier, const DungeonLooter& looter, ISeedGenerator& seeds);
  ~Battles();

  /// Charges nothing: the cost is taken with the payout. The battle may then be fought in either mode.
  Combat::CombatContext Start(Combat::CombatContext context, const Guid& playerId);

  /// A battle that is already paid answers the same rewards with today's balances, as its first answer may be lost.
  LootResults Resolve(const Combat::Hybrid::CombatResult& result, const Guid& playerId);
  LootResults Resolve(const Combat::Classic::CombatResult& result, const Guid& playerId);

  /// Marks the dungeon as finished, pays its loot and takes its cost.
  LootResults Finish(const std::string& dungeonId, const Guid& playerId, int rating);

 private:
  template <class TAction>
  LootResults Resolve(Combat::CombatManagerOf<TAction>& manager, const Combat::CombatResult<TAction>& result,
                      const Guid& playerId);

  Blueprints& _blueprints;
  PlayerStore& _store;
  Ledger& _ledger;
  const CombatRequirementVerifier& _verifier;
  const DungeonLooter& _looter;
  ISeedGenerator& _seeds;
  RecordTable<StartedBattle, PlayerCriteria, &StartedBattle::Signature> _started;
  Combat::CombatStateFactory _stateFactory;
  Combat::Hybrid::CombatControllerFactory _cardControllers;
};

}  // namespace Zendra::Vantorra::Server
