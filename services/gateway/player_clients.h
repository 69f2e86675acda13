/*
 * Groups the server's player endpoints into small client classes that share one `IHttpClient`
 * through a common base. Services reach them through the gateway: the profile service, for
 * example, calls `PlayerProfileClient` on a worker and puts the returned record into its model.
 * The clients hold references but no fetched records, so a caller that needs an answer again must
 * keep it. Apart from the final `DebugClient`, the classes can be subclassed to replace single
 * calls.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/tasks/task.h"
#include "rules/merchants/exchange.h"
#include "rules/player_repositories.h"
#include "rules/progression/progression_result.h"
#include "services/gateway/blueprint_clients.h"

// The endpoints for the player's own records. Every call blocks, unless it gives a task, and any thread may make it.
// Errors reach the caller as the HTTP client raises them, and an empty answer is an error too.
namespace Zendra::Vantorra::Game {

class EndpointClient {
 public:
  // Derived clients inherit this constructor with their `using` line, so a client with no further
  // dependency needs none of its own.
  explicit EndpointClient(IHttpClient& httpClient) : _httpClient(httpClient) {}
  virtual ~EndpointClient() = default;

 protected:
  // Not owned: the HTTP client must outlive each endpoint client built on it.
  IHttpClient& _httpClient;
};

class PlayerCombatantsClient : public EndpointClient {
 public:
  using EndpointClient::EndpointClient;

  virtual std::vector<PlayerCombatant> GetPlayerCombatants();
  /// None for an empty answer.
  virtual std::optional<ProgressionResult> LevelUp(const Guid& combatantId);
  virtual ProgressionResult StarUp(const Guid& combatantId);
  virtual ProgressionResult Ascend(const Guid& combatantId);
  // Both ids are `Guid`, so swapped arguments still compile. The combatant comes first.
  virtual ProgressionResult UpgradeAbility(const Guid& combatantId, const Guid& abilityId);
  // Takes a character's id, where the other upgrades take a combatant's. The compiler cannot tell
  // the two apart.
  virtual ProgressionResult Unlock(const Guid& characterId);
};

class PlayerProfileClient : public EndpointClient {
 public:
  using EndpointClient::EndpointClient;

  virtual PlayerProfile GetPlayerProfile();
  // Sends no level, so the check that a level is due lies with the caller. `Leveling` makes it
  // first, then reads the profile, the rewards and the affected resources from the result.
  virtual PlayerLevelingResult LevelUp();
  virtual PlayerProfile SelectName(const std::string& name);
};

class PlayerResourcesClient : public EndpointClient {
 public:
  using EndpointClient::EndpointClient;

  // The one call in this header that gives a task; the others hold their thread until the answer
  // is there.
  virtual Task<std::vector<PlayerResource>> GetPlayerResourcesAsync();
};

// Also serves as the read-only team repository of the rules, so code that knows just that
// interface can read teams through this client. The two setters are not part of the overrides.
class PlayerTeamClient : public EndpointClient, public IReadOnlyPlayerTeamRepository {
 public:
  using EndpointClient::EndpointClient;

  virtual std::vector<PlayerTeam> Get();
  Shared<PlayerTeam> Get(const Guid& id) override;
  std::vector<PlayerCombatant> GetCombatants(const Guid& teamId) override;
  virtual PlayerTeam SetCombatants(const Guid& teamId, const std::vector<Guid>& combatantIds);
  virtual PlayerTeam SetLeader(const Guid& teamId, const Guid& combatantId);
};

class PlayerMerchantClient : public EndpointClient {
 public:
  // Written out instead of inherited, because this client needs a second reference besides the
  // HTTP client.
  PlayerMerchantClient(IHttpClient& httpClient, MerchantRepository& merchantRepository)
      : EndpointClient(httpClient), _merchantRepository(merchantRepository) {}

  virtual PlayerMerchant Get(const std::string& merchantId);
  /// Fails unless exactly one merchant takes that currency.
  virtual PlayerMerchant GetByResourceId(const std::string& resourceId);
  virtual PlayerMerchantResult Purchase(const std::string& merchantId, const Guid& itemId);
  virtual PlayerMerchantResult Refresh(const std::string& merchantId);

 private:
  // Not owned either; it must live as long as this client.
  MerchantRepository& _merchantRepository;
};

class DungeonClient : public EndpointClient {
 public:
  using EndpointClient::EndpointClient;

  virtual std::vector<DungeonFinished> GetAllFinished();
  /// Quick loot.
  virtual LootResults Resolve(const std::string& dungeonId);
};

class GachaClient : public EndpointClient {
 public:
  using EndpointClient::EndpointClient;

  virtual LootResults Purchase(const std::string& gachaId);
};

class PurchaseClient : public EndpointClient {
 public:
  using EndpointClient::EndpointClient;

  // Source and target are both plain strings, so a swapped pair compiles and asks for the opposite
  // exchange.
  virtual ExchangeResult Purchase(const std::string& sourceResourceId, const std::string& targetResourceId);
  virtual ExchangeResult GetCurrentCount(const std::string& sourceResourceId, const std::string& targetResourceId);
};

/// Endpoints that a server offers only when it is started for debugging.
class IDebugClient {
 public:
  virtual ~IDebugClient() = default;

  virtual void DeletePlayer() = 0;
  virtual PlayerResource CreateResource(const PlayerResource& resource) = 0;
  virtual PlayerResource UpdateResource(const PlayerResource& resource) = 0;
  virtual LootResults PlayDungeons(const std::vector<std::string>& dungeonIds) = 0;
};

// Both bases have a virtual destructor, so the object may be deleted through either of them.
class DebugClient final : public EndpointClient, public IDebugClient {
 public:
  using EndpointClient::EndpointClient;

  void DeletePlayer() override;
  PlayerResource CreateResource(const PlayerResource& resource) override;
  PlayerResource UpdateResource(const PlayerResource& resource) override;
  LootResults PlayDungeons(const std::vector<std::string>& dungeonIds) override;
};

}  // namespace Zendra::Vantorra::Game
