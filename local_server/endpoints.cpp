#include "local_server/endpoints.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commons/guards.h"
#include "commons/text.h"
#include "local_server/realm.h"

namespace Zendra::Vantorra::Server {
namespace {

/// Of all that a client tells about itself, the one thing that we read.
struct Login {
  std::optional<std::string> DeviceAccountId;
};
BOOST_DESCRIBE_STRUCT(Login, (), (DeviceAccountId))

Json Search(IServedBlueprints& blueprints, const std::map<std::string, std::string>& query) {
  if (const auto ids = query.find("ids"); ids != query.end()) {
    const auto wanted = Where(Split(ids->second, ','), [](const std::string& id) { return !id.empty(); });
    for (const std::string& id : wanted) VerifyTextSize(id, "ids");
    return blueprints.Several(wanted);
  }
  const auto time = query.find("createdAfter");
  return blueprints.ChangedAfter(time != query.end() ? DateTime::Parse(time->second) : DateTime::MinValue);
}

}  // namespace

Endpoints::Endpoints(Realm& realm, AssetCatalogue& assets, bool withDebugEndpoints) : _realm(realm) {
  AddOpenEndpoints(assets);
  AddPlayerEndpoints();
  AddShopEndpoints();
  AddDungeonEndpoints();
  // After "dungeons/finished", which would otherwise be taken for a dungeon's id.
  AddBlueprintEndpoints();
  if (withDebugEndpoints) AddDebugEndpoints();
}

void Endpoints::AddOpenEndpoints(AssetCatalogue& assets) {
  _router.Add("GET health", [](Call&) { return Answer{.Body = R"({"Status":"Healthy"})"}; });
  _router.Add("GET assets", [&assets](Call&) { return Answer{.Body = ToJsonText(assets.List())}; });
  _router.Add("GET assets/{}", [&assets](Call& call) {
    return Answer{.ContentType = "application/octet-stream", .File = assets.FileOf(call.Text(0))};
  });
  _router.Add("POST auth", [this](Call& call) {
    const std::string device = VerifyNotNullOrEmpty(call.Body<Login>().DeviceAccountId, "DeviceAccountId");
    AuthResponse response{.TelvaneRefreshToken = NewSecret()};
    _realm.Transact([&] { response.Bearer = _realm.Store.Sessions.Open(_realm.LogIn(device).Id); });
    return Answer{.Body = ToJsonText(response)};
  });
}

void Endpoints::AddPlayerEndpoints() {
  Add("GET player/profile", [this](const Call& call) { return GetNonNull(_realm.Store.Profiles, call.PlayerId); });
  Add("GET player/profile/levelup", [this](const Call& call) { return _realm.PlayerLeveling.Progress(call.PlayerId); });
  Add("POST player/profile/name",
      [this](const Call& call) { return _realm.Rename(call.PlayerId, call.Body<std::string>()); });
  Add("GET player/resources", [this](const Call& call) { return _realm.Ledger.Balances(call.PlayerId); });

  Add("GET player/combatants", [this](const Call& call) { return _realm.Store.Heroes.GetByCriteria({call.PlayerId}); });
  Add("GET player/combatants/{}/levelup",
      [this](const Call& call) { return _realm.Leveling.Progress(call.Id(0), call.PlayerId); });
  Add("GET player/combatants/{}/starup",
      [this](const Call& call) { return _realm.StarRating.Progress(call.Id(0), call.PlayerId); });
  Add("GET player/combatants/{}/ascend",
      [this](const Call& call) { return _realm.Ascension.Progress(call.Id(0), call.PlayerId); });
  Add("GET player/combatants/{}/abilities/{}/upgrade",
      [this](const Call& call) { return _realm.AbilityUpgrades.Upgrade(call.Id(0), call.Id(1), call.PlayerId); });
  Add("GET characters/{}/unlock",
      [this](const Call& call) { return _realm.Unlocking.Unlock(call.Id(0), call.PlayerId); });

  Add("GET player/teams", [this](const Call& call) { return _realm.Teams.GetAll(call.PlayerId); });
  Add("GET player/teams/{}", [this](const Call& call) { return _realm.Teams.Get(call.Id(0), call.PlayerId); });
  Add("GET player/teams/{}/combatants",
      [this](const Call& call) { return _realm.Teams.GetCombatants(call.Id(0), call.PlayerId); });
  Add("POST player/teams/{}/combatants", [this](const Call& call) {
    return _realm.Teams.SetCombatants(call.Id(0), call.PlayerId, call.Body<std::vector<Guid>>());
  });
  Add("POST player/teams/{}/leader/{}",
      [this](const Call& call) { return _realm.Teams.SetLeader(call.Id(0), call.PlayerId, call.Id(1)); });
}

void Endpoints::AddShopEndpoints() {
  Add("GET player/merchant/{}", [this](const Call& call) { return _realm.Merchants.Get(call.Text(0), call.PlayerId); });
  Add("GET player/merchant/{}/purchase/{}",
      [this](const Call& call) { return _realm.Merchants.Purchase(call.Text(0), call.PlayerId, call.Id(1)); });
  Add("GET player/merchant/{}/refresh",
      [this](const Call& call) { return _realm.Merchants.Refresh(call.Text(0), call.PlayerId); });
  Add("GET gachas/{}/purchase", [this](const Call& call) { return _realm.Gachas.Roll(call.PlayerId, call.Text(0)); });

  // The path names what is bought before what pays for it; the rules take the two the other way round.
  Add("GET purchase/{}/using/{}",
      [this](const Call& call) { return _realm.Exchanger.Exchange(call.PlayerId, call.Text(1), call.Text(0)); });
  Add("GET purchase/{}/using/{}/count", [this](const Call& call) {
    return _realm.Exchanger.GetCurrentPurchaseCount(call.PlayerId, call.Text(1), call.Text(0));
  });
}

void Endpoints::AddDungeonEndpoints() {
  Add("GET dungeons/finished",
      [this](const Call& call) { return _realm.Store.FinishedDungeons.GetByCriteria({{call.PlayerId}}); });
  Add("POST dungeons/{}/resolve",
      [this](const Call& call) { return _realm.Looter.QuickLoot(call.Text(0), call.PlayerId); });

  for (const char* route : {"POST combat/start", "POST combat/classic/start"}) {
    Add(route,
        [this](const Call& call) { return _realm.Battles.Start(call.Body<Combat::CombatContext>(), call.PlayerId); });
  }
  Add("POST combat/resolve", [this](const Call& call) {
    return _realm.Battles.Resolve(call.Body<Combat::Hybrid::CombatResult>(), call.PlayerId);
  });
  Add("POST combat/classic/resolve", [this](const Call& call) {
    return _realm.Battles.Resolve(call.Body<Combat::Classic::CombatResult>(), call.PlayerId);
  });
}

void Endpoints::AddBlueprintEndpoints() {
  for (const auto& kind : _realm.Blueprints.Kinds()) {
    AddJson("GET " + kind->ResourceName(), [kind](const Call& call) { return Search(*kind, call.Request.Query); });
    AddJson("GET " + kind->ResourceName() + "/{}", [kind](const Call& call) { return kind->One(call.Text(0)); });
  }
}

void Endpoints::AddDebugEndpoints() {
  Add("DELETE debug/player", [this](const Call& call) {
    _realm.Store.Erase(call.PlayerId);
    return Json::object();
  });
  for (const char* route : {"POST debug/player/resource", "PUT debug/player/resource"}) {
    Add(route, [this](const Call& call) {
      const auto wanted = call.Body<PlayerResource>();
      return _realm.Ledger.SetBalance(call.PlayerId, wanted.ResourceId, wanted.Amount);
    });
  }
  Add("POST debug/dungeon/play", [this](const Call& call) {
    LootResults loot{std::vector<ResourceQuantity>(), std::vector<PlayerResource>()};
    for (const std::string& dungeonId : call.Body<std::vector<std::string>>()) {
      loot = LootResults::Merge(loot, _realm.Battles.Finish(dungeonId, call.PlayerId, DungeonFinished::MaxRating));
    }
    return loot;
  });
}

void Endpoints::AddJson(std::string_view route, std::function<Json(const Call&)> handler) {
  _router.Add(route, [this, handler = std::move(handler)](Call& call) {
    Json result;
    _realm.Transact([&] {
      call.PlayerId = _realm.Store.Sessions.PlayerOf(call.Request.BearerToken);
      result = handler(call);
    });
    return Answer{.Body = DumpJson(result)};
  });
}

}  // namespace Zendra::Vantorra::Server
