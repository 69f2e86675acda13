/*
 * Builds the table that ties each route to the rules and stores of a `Realm`, and bounds the JSON
 * bodies that the routes take. A player's call runs through `AddJson`: its body is checked and
 * parsed first, then a transaction finds the player by the token and runs the handler, and the
 * result is written as JSON after it. The open routes go to the router directly, as they need no
 * player. The order in which routes are added matters where one path also fits the pattern of
 * another.
 */
#include "local_server/endpoints.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commons/guards.h"
#include "commons/text.h"
#include "local_server/realm.h"

namespace Zendra::Vantorra::Server {
namespace {

/// Counts what a body holds as it is read, and stops at the first bound that it passes.
class BoundsCheck final : public Json::json_sax_t {
 public:
  explicit BoundsCheck(const BodyBounds& bounds) : _bounds(bounds) {}

  // Each scalar counts as one value, whatever it holds. The callbacks never return false: what
  // stops the parser is an exception.
  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  // The parser's size is ignored, since JSON text does not tell it beforehand; items are counted
  // as they come.
  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    // A key is not counted itself. It is kept to name the value that follows, and as each value in
    // an object has a key just before it, one left over from a nested object is never used.
    _key = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
    // The library's messages begin with a tag such as `[json.exception.parse_error.101]`, which is
    // cut off. Without a `]`, `npos + 1` wraps round to 0 and the message stays whole.
    const std::string_view message = error.what();
    throw FormatException(std::string(Trim(message.substr(message.find(']') + 1))));
  }

 private:
  /// What an error names: the field that holds the value, as the parsed body's checks do, and a key too long to be a
  /// field's is named as they name it.
  std::string_view Name() const {
    // In `{"a": [[1]]}` the object is named `body` and both lists `a`, because what lies in a list
    // goes by the list's name.
    if (_open.empty()) return "body";
    if (!_open.back().IsObject) return _open.back().Name;
    return _key.size() <= MaxTextSize ? std::string_view(_key) : "body";
  }

  bool Value() {
    // The bound itself is allowed: of 64 values the last still passes, and the 65th is refused.
    if (++_values > _bounds.Values) Refuse("body", fmt::format("The body holds more than {} values.", _bounds.Values));
    if (!_open.empty() && ++_open.back().Items > _bounds.Items) {
      Refuse(_open.back().Name, fmt::format("A list or an object holds more than {} items.", _bounds.Items));
    }
    return true;
  }

  bool Open(bool isObject) {
    // With a depth of 8, eight containers may be open at once, and opening a ninth is refused.
    if (_open.size() == _bounds.Depth) Refuse(Name(), fmt::format("The body nests more than {} deep.", _bounds.Depth));
    // Counted before it is pushed, so that a list or an object is an item of its parent and not of
    // itself.
    Value();
    // The name is copied, since `_key` changes with the next key while the container is still
    // open.
    _open.push_back({std::string(Name()), isObject});
    return true;
  }
  bool Close() {
    // Never empty here, as the parser reports an end only for a container that it has opened.
    _open.pop_back();
    return true;
  }

  [[noreturn]] static void Refuse(std::string_view name, const std::string& message) {
    throw ArgumentOutOfRangeException(std::string(name), message);
  }

  struct Container {
    std::string Name;
    bool IsObject = false;
    std::size_t Items = 0;
  };

  // Only a reference, so the bounds must outlive the check.
  const BodyBounds& _bounds;
  std::size_t _values = 0;
  std::string _key;
  std::vector<Container> _open;
};

/// Of all that a client tells about itself, the one thing that we read.
struct Login {
  std::optional<std::string> DeviceAccountId;
};
BOOST_DESCRIBE_STRUCT(Login, (), (DeviceAccountId))

Json Search(IServedBlueprints& blueprints, const std::map<std::string, std::string>& query) {
  // `ids` wins if both parameters are given. Empty pieces are dropped, so `a,,b,` asks for `a` and
  // `b`, and an empty `ids` gets an empty list rather than the whole kind.
  if (const auto ids = query.find("ids"); ids != query.end()) {
    const auto wanted = Where(Split(ids->second, ','), [](const std::string& id) { return !id.empty(); });
    for (const std::string& id : wanted) VerifyTextSize(id, "ids");
    return blueprints.Several(wanted);
  }
  const auto time = query.find("createdAfter");
  return blueprints.ChangedAfter(time != query.end() ? DateTime::Parse(time->second) : DateTime::MinValue);
}

}  // namespace

void VerifyBodyBounds(std::string_view body, const BodyBounds& bounds) {
  BoundsCheck check(bounds);
  // The result can be ignored, since every failure leaves as an exception.
  Json::sax_parse(body, &check);
}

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
  // The answer carries only the path. The host opens the file when it responds, and answers 404 if
  // that fails.
  _router.Add("GET assets/{}", [&assets](Call& call) {
    return Answer{.ContentType = "application/octet-stream", .File = assets.FileOf(call.Text(0))};
  });
  _router.Add("POST auth", [this](Call& call) {
    // This route bypasses `AddJson`, as its caller has no token yet, so it must check its body
    // itself. The empty braces stand for the default bounds.
    VerifyBodyBounds(call.Request.Body, {});
    const std::string device = VerifyNotNullOrEmpty(call.Body<Login>().DeviceAccountId, "DeviceAccountId");
    AuthResponse response{.TelvaneRefreshToken = NewSecret()};
    _realm.Transact([&] { response.Bearer = _realm.Store.Sessions.Open(_realm.LogIn(device).Id); });
    return Answer{.Body = ToJsonText(response)};
  });
}

// In all these handlers `call.PlayerId` has been set by `AddJson` from the session, so a caller
// cannot name another player in the path or the body.
void Endpoints::AddPlayerEndpoints() {
  Add("GET player/profile", [this](const Call& call) { return GetNonNull(_realm.Store.Profiles, call.PlayerId); });
  Add("GET player/profile/levelup", [this](const Call& call) { return _realm.PlayerLeveling.Progress(call.PlayerId); });
  Add<std::string>("POST player/profile/name", {},
                   [this](const Call& call, const std::string& name) { return _realm.Rename(call.PlayerId, name); });
  Add("GET player/resources", [this](const Call& call) { return _realm.Ledger.Balances(call.PlayerId); });

  Add("GET player/combatants", [this](const Call& call) { return _realm.Store.Heroes.GetByCriteria({call.PlayerId}); });
  Add("GET player/combatants/{}/levelup",
      [this](const Call& call) { return _realm.Leveling.Progress(call.Id(0), call.PlayerId); });
  Add("GET player/combatants/{}/starup",
      [this](const Call& call) { return _realm.StarRating.Progress(call.Id(0), call.PlayerId); });
  Add("GET player/combatants/{}/ascend",
      [this](const Call& call) { return _realm.Ascension.Progress(call.Id(0), call.PlayerId); });
  // Placeholders are numbered from 0 in the order of the path: `Id(0)` is the combatant and
  // `Id(1)` the ability.
  Add("GET player/combatants/{}/abilities/{}/upgrade",
      [this](const Call& call) { return _realm.AbilityUpgrades.Upgrade(call.Id(0), call.Id(1), call.PlayerId); });
  Add("GET characters/{}/unlock",
      [this](const Call& call) { return _realm.Unlocking.Unlock(call.Id(0), call.PlayerId); });

  Add("GET player/teams", [this](const Call& call) { return _realm.Teams.GetAll(call.PlayerId); });
  Add("GET player/teams/{}", [this](const Call& call) { return _realm.Teams.Get(call.Id(0), call.PlayerId); });
  Add("GET player/teams/{}/combatants",
      [this](const Call& call) { return _realm.Teams.GetCombatants(call.Id(0), call.PlayerId); });
  // A list longer than a team is refused before it is parsed. `Depth` and `Values` keep their
  // defaults.
  Add<std::vector<Guid>>("POST player/teams/{}/combatants", {.Items = PlayerTeam::MaxSize},
                         [this](const Call& call, const std::vector<Guid>& heroes) {
                           return _realm.Teams.SetCombatants(call.Id(0), call.PlayerId, heroes);
                         });
  // All that it needs is in the path, so it uses the overload that reads no body, although it is a
  // POST.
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
  // The ids are crossed here too: for `purchase/A/using/B/count`, B is passed before A.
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
    Add<Combat::CombatContext>(route, {}, [this](const Call& call, const Combat::CombatContext& context) {
      return _realm.Battles.Start(context, call.PlayerId);
    });
  }
  // An action holds a card or an ability and whom it aims at: a few values, and a list of at most a team or two.
  const BodyBounds log{.Values = 16 * MaxBattleActions, .Items = MaxBattleActions};
  // For 10,000 actions `log` allows 160,000 values, sixteen to an action. The default of 32 items
  // would refuse all but short battles.
  Add<Combat::Hybrid::CombatResult>("POST combat/resolve", log,
                                    [this](const Call& call, const Combat::Hybrid::CombatResult& result) {
                                      return _realm.Battles.Resolve(result, call.PlayerId);
                                    });
  // Each mode has a result type of its own, which selects the overload of `Resolve`.
  Add<Combat::Classic::CombatResult>("POST combat/classic/resolve", log,
                                     [this](const Call& call, const Combat::Classic::CombatResult& result) {
                                       return _realm.Battles.Resolve(result, call.PlayerId);
                                     });
}

void Endpoints::AddBlueprintEndpoints() {
  // The handlers capture the shared pointer by value, so each kind lives as long as its routes.
  // Being added through `Add`, these routes need a session too, though the records are the same
  // for everyone.
  for (const auto& kind : _realm.Blueprints.Kinds()) {
    Add("GET " + kind->ResourceName(), [kind](const Call& call) { return Search(*kind, call.Request.Query); });
    Add("GET " + kind->ResourceName() + "/{}", [kind](const Call& call) { return kind->One(call.Text(0)); });
  }
}

void Endpoints::AddDebugEndpoints() {
  Add("DELETE debug/player", [this](const Call& call) {
    _realm.Store.Erase(call.PlayerId);
    return Json::object();
  });
  for (const char* route : {"POST debug/player/resource", "PUT debug/player/resource"}) {
    // Only the resource and the amount are taken from the body; whose balance it is comes from the
    // session.
    Add<PlayerResource>(route, {}, [this](const Call& call, const PlayerResource& wanted) {
      return _realm.Ledger.SetBalance(call.PlayerId, wanted.ResourceId, wanted.Amount);
    });
  }
  // Far more dungeons than the game has.
  const BodyBounds dungeons{.Values = 1001, .Items = 1000};
  // The 1001 values are the list itself and up to 1000 ids, since a list counts as a value too.
  Add<std::vector<std::string>>(
      "POST debug/dungeon/play", dungeons, [this](const Call& call, const std::vector<std::string>& dungeonIds) {
        // Both lists start out empty, and are the answer if no dungeon is named.
        LootResults loot{std::vector<ResourceQuantity>(), std::vector<PlayerResource>()};
        for (const std::string& dungeonId : dungeonIds) {
          loot = LootResults::Merge(loot, _realm.Battles.Finish(dungeonId, call.PlayerId, DungeonFinished::MaxRating));
        }
        return loot;
      });
}

void Endpoints::AddJson(std::string_view route, std::function<Work(const Call&)> read) {
  // If `read` throws, no transaction is begun, so a bad body is reported before the token is even
  // looked at. `read` must not use `call.PlayerId`, which is not set yet.
  _router.Add(route, [this, read = std::move(read)](Call& call) {
    // Other players wait for what is done in the transaction, so nothing is done there that can be done before it.
    const Work work = read(call);
    Json result;
    _realm.Transact([&] {
      // Must come before `work`, whose handlers rely on the player's id.
      call.PlayerId = _realm.Store.Sessions.PlayerOf(call.Request.BearerToken);
      result = work(call);
    });
    // Writing the text needs nothing from the store, so it waits until the transaction is over.
    return Answer{.Body = DumpJson(result)};
  });
}

}  // namespace Zendra::Vantorra::Server
