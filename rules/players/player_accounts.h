#pragma once

#include <string>
#include <vector>

#include "rules/combatants/player_teams.h"
#include "rules/player_repositories.h"

namespace Zendra::Vantorra {

/// Gives a new player their starting balances.
class DefaultPlayerResourcesFactory {
 public:
  DefaultPlayerResourcesFactory(ITransactionRepository& transactions, const IReadOnlyConfigHandler& configHandler)
      : _transactions(transactions), _configHandler(configHandler) {}

  std::vector<Transaction> Create(const Guid& playerId) const;
  std::vector<Transaction> CreateTransactions(const Guid& playerId) const;

 private:
  ITransactionRepository& _transactions;
  const IReadOnlyConfigHandler& _configHandler;
};

/// Creates a profile with its team and balances: all three, or nothing.
class PlayerProfileFactory {
 public:
  PlayerProfileFactory(IPlayerProfileRepository& profiles, const DefaultPlayerTeamFactory& teamFactory,
                       const DefaultPlayerResourcesFactory& resourcesFactory)
      : _profiles(profiles), _teamFactory(teamFactory), _resourcesFactory(resourcesFactory) {}

  PlayerProfile Create(const Guid& profileId, const std::string& telvaneId, const std::string& deviceId,
                       const std::string& sessionId) const;

 private:
  IPlayerProfileRepository& _profiles;
  const DefaultPlayerTeamFactory& _teamFactory;
  const DefaultPlayerResourcesFactory& _resourcesFactory;
};

/// Finds the profile of a device account, or creates it on first contact.
class PlayerProfileLoader {
 public:
  PlayerProfileLoader(IPlayerProfileRepository& profiles, const PlayerProfileFactory& factory)
      : _profiles(profiles), _factory(factory) {}

  /// `playerId` and `sessionId` are those of the analytics service.
  PlayerProfile Load(const std::string& deviceAccountId, const std::string& playerId,
                     const std::string& sessionId) const;

 private:
  IPlayerProfileRepository& _profiles;
  const PlayerProfileFactory& _factory;
};

}  // namespace Zendra::Vantorra
