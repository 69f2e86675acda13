/*
 * Signs a player in by device account, creating the account on first contact. PlayerProfileLoader
 * looks the profile up and, if there is none, calls PlayerProfileFactory, which stores the
 * profile, its team and its starting balances in one transaction.
 */
#include "rules/players/player_accounts.h"

#include "commons/collections/lists.h"
#include "commons/guards.h"
#include "rules/players/player_name_builder.h"

namespace Zendra::Vantorra {

std::vector<Transaction> DefaultPlayerResourcesFactory::Create(const Guid& playerId) const {
  return _transactions.ExecuteRange(CreateTransactions(playerId));
}

std::vector<Transaction> DefaultPlayerResourcesFactory::CreateTransactions(const Guid& playerId) const {
  const TransactionIssuer issuer{Guid::Parse("0eb182cf-f8ce-4601-a616-1d26baf5a773"), playerId, "InitialTransaction"};
  // The configured balances serve as templates: their resource id and amount are used, and the
  // deposits go to the given player. The config is read on each call.
  return Select(_configHandler.Get<PlayerResourceConfig>().DefaultResources,
                [&](const PlayerResource& balance) { return issuer.Deposit(balance.ResourceId, balance.Amount); });
}

PlayerProfile PlayerProfileFactory::Create(const Guid& profileId, const std::string& telvaneId,
                                           const std::string& deviceId, const std::string& sessionId) const {
  PlayerProfile profile{.TelvaneId = telvaneId,
                        .TelvaneSessionId = sessionId,
                        .DeviceId = deviceId,
                        .Name = PlayerNameBuilder::Build(profileId)};
  // Load looks profiles up by this id, so it must be the one derived from the device account.
  profile.Id = profileId;

  const auto change = _profiles.BeginTransaction();
  // The profile comes first because the team and the deposits are created for its id.
  profile = _profiles.Create(profile);
  _teamFactory.Create(profile.Id);
  _resourcesFactory.Create(profile.Id);
  change->Commit();
  return profile;
}

PlayerProfile PlayerProfileLoader::Load(const std::string& deviceAccountId, const std::string& playerId,
                                        const std::string& sessionId) const {
  // A repository would replace an empty id, and every login would then make another profile.
  const Guid id = VerifyNotEmpty(AsGuid(deviceAccountId), "deviceAccountId");
  const auto stored = _profiles.Get(id);
  if (!stored) return _factory.Create(id, playerId, deviceAccountId, sessionId);

  PlayerProfile profile = *stored;
  // A returning player gets a new session id and keeps the rest of the stored profile; `playerId`
  // is used only at creation.
  profile.TelvaneSessionId = sessionId;
  return _profiles.Update(profile);
}

}  // namespace Zendra::Vantorra
