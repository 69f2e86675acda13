/*
 * Turns the player's actions and queries into requests to the server and gives back its typed
 * answers. The methods build a path, send it through the client's _httpClient and keep no result,
 * so a caller that wants the new state must use the returned value. They block the calling thread,
 * except for GetPlayerResourcesAsync, which moves to a worker. Text ids in a path pass through
 * PathSegment, while Guids, being only hex digits and hyphens, can also be formatted directly.
 */
#include "services/gateway/player_clients.h"

#include "commons/collections/lists.h"
#include "platform/tasks/workers.h"
#include "services/gateway/server_calls.h"

namespace Zendra::Vantorra::Game {
namespace {

/// The path names the target first.
std::string ExchangePath(const std::string& sourceResourceId, const std::string& targetResourceId) {
  // Paying with gold for gems gives purchase/gems/using/gold. Both parameters are strings, so
  // swapped arguments compile and turn the exchange round.
  return "purchase/" + PathSegment(targetResourceId) + "/using/" + PathSegment(sourceResourceId);
}

// The common start of the merchant paths: Get uses it alone, while Purchase and Refresh add to it.
std::string MerchantPath(const std::string& merchantId) { return "player/merchant/" + PathSegment(merchantId); }

}  // namespace

std::vector<PlayerCombatant> PlayerCombatantsClient::GetPlayerCombatants() {
  return RequireGet<std::vector<PlayerCombatant>>(_httpClient, "player/combatants");
}

// Unlike the other upgrades, this calls the HTTP client's Get directly, so an answer without a
// value reaches the caller as an empty optional, to be checked before use.
std::optional<ProgressionResult> PlayerCombatantsClient::LevelUp(const Guid& combatantId) {
  return _httpClient.Get<ProgressionResult>(fmt::format("player/combatants/{}/levelup", combatantId));
}

ProgressionResult PlayerCombatantsClient::StarUp(const Guid& combatantId) {
  return RequireGet<ProgressionResult>(_httpClient, fmt::format("player/combatants/{}/starup", combatantId));
}

ProgressionResult PlayerCombatantsClient::Ascend(const Guid& combatantId) {
  return RequireGet<ProgressionResult>(_httpClient, fmt::format("player/combatants/{}/ascend", combatantId));
}

// Both ids are Guids, so the compiler does not notice a swap; the combatant comes first, here and
// in the path.
ProgressionResult PlayerCombatantsClient::UpgradeAbility(const Guid& combatantId, const Guid& abilityId) {
  return RequireGet<ProgressionResult>(
      _httpClient, fmt::format("player/combatants/{}/abilities/{}/upgrade", combatantId, abilityId));
}

// Takes a character's id, not a combatant's, which is why the path starts at characters instead of
// player/combatants.
ProgressionResult PlayerCombatantsClient::Unlock(const Guid& characterId) {
  return RequireGet<ProgressionResult>(_httpClient, fmt::format("characters/{}/unlock", characterId));
}

PlayerProfile PlayerProfileClient::GetPlayerProfile() {
  return RequireGet<PlayerProfile>(_httpClient, "player/profile");
}

PlayerLevelingResult PlayerProfileClient::LevelUp() {
  return RequireGet<PlayerLevelingResult>(_httpClient, "player/profile/levelup");
}

// The name travels in the body, so it needs no escaping for a path. The returned profile is the
// server's own version and the one to keep.
PlayerProfile PlayerProfileClient::SelectName(const std::string& name) {
  return RequirePost<PlayerProfile>(_httpClient, "player/profile/name", name);
}

Task<std::vector<PlayerResource>> PlayerResourcesClient::GetPlayerResourcesAsync() {
  // The lambda holds this, so the client must live until the task ends. An error in the request
  // comes out where the task is awaited.
  return RunOnWorker([this] { return RequireGet<std::vector<PlayerResource>>(_httpClient, "player/resources"); });
}

std::vector<PlayerTeam> PlayerTeamClient::Get() {
  return RequireGet<std::vector<PlayerTeam>>(_httpClient, "player/teams");
}

// Wraps each answer in a new shared pointer, so two calls with the same id give separate objects.
Shared<PlayerTeam> PlayerTeamClient::Get(const Guid& id) {
  return std::make_shared<PlayerTeam>(RequireGet<PlayerTeam>(_httpClient, fmt::format("player/teams/{}", id)));
}

std::vector<PlayerCombatant> PlayerTeamClient::GetCombatants(const Guid& teamId) {
  return RequireGet<std::vector<PlayerCombatant>>(_httpClient, fmt::format("player/teams/{}/combatants", teamId));
}

// Sends the ids as one body in the order given, so pass the whole list in a single call.
PlayerTeam PlayerTeamClient::SetCombatants(const Guid& teamId, const std::vector<Guid>& combatantIds) {
  return RequirePost<PlayerTeam>(_httpClient, fmt::format("player/teams/{}/combatants", teamId), combatantIds);
}

// Both ids are part of the path, team first, so the post is given no body.
PlayerTeam PlayerTeamClient::SetLeader(const Guid& teamId, const Guid& combatantId) {
  return RequirePost<PlayerTeam>(_httpClient, fmt::format("player/teams/{}/leader/{}", teamId, combatantId));
}

PlayerMerchant PlayerMerchantClient::Get(const std::string& merchantId) {
  return RequireGet<PlayerMerchant>(_httpClient, MerchantPath(merchantId));
}

// Finds the merchant among the blueprints by its currency, then asks the server for the player's
// side of it. There must be exactly one merchant for that currency. The blueprints may have to be
// loaded first, so an early call can take longer than Get.
PlayerMerchant PlayerMerchantClient::GetByResourceId(const std::string& resourceId) {
  const auto merchants = _merchantRepository.GetAll();
  return Get(Single(merchants, [&](const auto& merchant) { return merchant->CurrencyResourceId == resourceId; })->Id);
}

// Each call sends a purchase request; use Get to look at the merchant without buying.
PlayerMerchantResult PlayerMerchantClient::Purchase(const std::string& merchantId, const Guid& itemId) {
  return RequireGet<PlayerMerchantResult>(_httpClient, MerchantPath(merchantId) + "/purchase/" + PathSegment(itemId));
}

PlayerMerchantResult PlayerMerchantClient::Refresh(const std::string& merchantId) {
  return RequireGet<PlayerMerchantResult>(_httpClient, MerchantPath(merchantId) + "/refresh");
}

std::vector<DungeonFinished> DungeonClient::GetAllFinished() {
  return RequireGet<std::vector<DungeonFinished>>(_httpClient, "dungeons/finished");
}

// Only the dungeon's id is sent, in the path, whereas Resolve in the combat clients posts the
// result of a fight.
LootResults DungeonClient::Resolve(const std::string& dungeonId) {
  return RequirePost<LootResults>(_httpClient, "dungeons/" + PathSegment(dungeonId) + "/resolve");
}

LootResults GachaClient::Purchase(const std::string& gachaId) {
  return RequireGet<LootResults>(_httpClient, "gachas/" + PathSegment(gachaId) + "/purchase");
}

ExchangeResult PurchaseClient::Purchase(const std::string& sourceResourceId, const std::string& targetResourceId) {
  return RequireGet<ExchangeResult>(_httpClient, ExchangePath(sourceResourceId, targetResourceId));
}

// Adds to the path that Purchase uses, so the arguments go in the same order: gold for gems asks
// purchase/gems/using/gold/count.
ExchangeResult PurchaseClient::GetCurrentCount(const std::string& sourceResourceId,
                                               const std::string& targetResourceId) {
  return RequireGet<ExchangeResult>(_httpClient, ExchangePath(sourceResourceId, targetResourceId) + "/count");
}

// Send returns the response and no value is read from it, so without EnsureSuccess a failed status
// would pass unnoticed.
void DebugClient::DeletePlayer() { EnsureSuccess(_httpClient.Send(RequestBuilder::Delete("debug/player"))); }

PlayerResource DebugClient::CreateResource(const PlayerResource& resource) {
  return RequirePost<PlayerResource>(_httpClient, "debug/player/resource", resource);
}

// Shares its path with CreateResource; the PUT verb alone tells the two apart.
PlayerResource DebugClient::UpdateResource(const PlayerResource& resource) {
  return Require<PlayerResource>(_httpClient, RequestBuilder::Put("debug/player/resource", resource));
}

// One request covers the whole list, and a single LootResults answers for all the dungeons in it.
LootResults DebugClient::PlayDungeons(const std::vector<std::string>& dungeonIds) {
  return RequirePost<LootResults>(_httpClient, "debug/dungeon/play", dungeonIds);
}

}  // namespace Zendra::Vantorra::Game
