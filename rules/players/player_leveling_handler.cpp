/*
 * Checks a player's experience against the next level, deposits that level's rewards and stores
 * the raised profile, all in one transaction. Both configs are copied at construction, so later
 * changes to them are not seen here.
 */
#include "rules/players/player_leveling_handler.h"

#include <fmt/format.h>

#include "commons/collections/lists.h"

namespace Zendra::Vantorra {

PlayerLevelingHandler::PlayerLevelingHandler(IPlayerProfileRepository& profiles, IPlayerResourceRepository& balances,
                                             const IReadOnlyConfigHandler& configHandler,
                                             const TransactionHandler& transactions)
    : _profiles(profiles),
      _balances(balances),
      _transactions(transactions),
      _config(configHandler.Get<PlayerLevelingConfig>()),
      _resourceConfig(configHandler.Get<PlayerResourceConfig>()) {}

PlayerLevelingResult PlayerLevelingHandler::Progress(const Guid& playerId) const {
  const auto change = _profiles.BeginTransaction();
  PlayerProfile profile = *GetNonNull(_profiles, playerId);
  // Raised before the lookup, so a player at level 4 is measured against level 5. This is a local
  // copy; an exception below leaves the stored level as it was.
  const PlayerLevel& level = _config.GetLevel(++profile.Level);

  const auto experience = _balances.GetByCriteria({{playerId}, _resourceConfig.PlayerExperienceResourceId});
  // A player without an experience record is refused, even if the level requires 0. As nothing is
  // withdrawn, 1500 experience passes a requirement of 1000 and then one of 1500.
  if (experience.empty() || experience.front()->Amount < level.XpRequired) throw NonSufficientResourcesException();

  const TransactionIssuer issuer{Guid::Parse("fd570be5-7741-4fd8-981d-ae2426368468"), playerId, playerId.ToString()};
  const auto balances = _transactions.ExecuteRange(Select(level.Rewards, [&](const ResourceQuantity& reward) {
    return issuer.Deposit(reward.ResourceId, reward.Quantity, fmt::format("Player Level {}", level.Level));
  }));
  profile = _profiles.Update(profile);
  change->Commit();
  return {profile, level.Rewards, balances};
}

}  // namespace Zendra::Vantorra
