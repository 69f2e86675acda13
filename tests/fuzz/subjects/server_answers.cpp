/*
 * Decodes single records of the server's answers with the type that belongs to each endpoint.
 * Endpoints ties a path to its check; a short-lived test server answers those paths to supply the
 * seeds, and later inputs reach the same checks without a server.
 */
#include <cstdlib>

#include "combat_engine/ai/auto_battle.h"
#include "commons/net/web_request.h"
#include "commons/repositories/config.h"
#include "rules/blueprint_repositories.h"
#include "rules/merchants/exchange.h"
#include "rules/progression/progression_result.h"
#include "tests/fuzz/subjects/subjects.h"
#include "tests/support/battles/battle_setup.h"
#include "tests/support/server/test_server.h"

namespace Zendra::Vantorra::Fuzzing {
namespace {

/// What is read must come out the same when it is cached and read again.
template <class T>
T Decode(const std::string& text) {
  const auto record = FromJsonText<T>(text);
  const auto cached = DumpJson(ToJson(record));
  // Text that does not parse throws and counts as refused; a record that changes on its second
  // trip aborts. Comparing dumps spares the types an equality operator.
  if (DumpJson(ToJson(FromJsonText<T>(cached))) != cached) std::abort();
  return record;
}

void FightWith(const std::string& text) {
  auto ability = Decode<Ability>(text);
  // Overrides the type in the text, so each decoded ability enters the battle as an active one.
  ability.Type = AbilityType::Active;
  Combat::Testing::BattleSetup battle;
  for (const char* name : {"First", "Second"}) battle.AddHero({name, {ability}});
  battle.AddWave({{"Third", {ability}}, {"Fourth", {ability}}});
  const auto manager = battle.CreateHybrid();
  manager->Initialize(battle.Context());
  // The limit ends battles that an odd ability might never let finish.
  PlayWithAi(*manager, {.MaxActions = 12});
}

struct Endpoint {
  const char* Path;
  /// Takes one record of the answer.
  std::function<void(const std::string&)> Use;
};

// An entry's position is the byte that selects it: with 18 entries, byte 20 gives 2, the configs.
// Reordering changes what kept inputs mean.
const Endpoint Endpoints[] = {
    {"abilities", FightWith},
    {"characters", Decode<Character>},
    {"configs", Decode<ConfigItem>},
    {"dungeons", Decode<Dungeon>},
    {"gachas", Decode<Gacha>},
    {"islands", Decode<Island>},
    {"islands/requirements", Decode<EntryRequirements>},
    {"loottables", Decode<LootTable>},
    {"merchants", Decode<Merchant>},
    {"resources", Decode<Resource>},
    {"player/profile", Decode<PlayerProfile>},
    {"player/combatants", Decode<PlayerCombatant>},
    {"player/resources", Decode<PlayerResource>},
    {"player/teams", Decode<PlayerTeam>},
    {"player/merchant/merchant_gold", Decode<PlayerMerchant>},
    {"gachas/gacha_normal/purchase", Decode<LootResults>},
    {"purchase/energy_campaign/using/currency_hard", Decode<ExchangeResult>},
    {"nowhere", [](const std::string& text) { EnsureSuccess({.StatusCode = 404, .Content = text}); }},
};

}  // namespace

// The first byte picks the endpoint.
Subject ServerAnswers() {
  Subject subject{.Try = [](const std::string& input) {
    // An empty input throws at at(0).
    Endpoints[static_cast<unsigned char>(input.at(0)) % std::size(Endpoints)].Use(input.substr(1));
  }};
  Server::TestServer server;
  const auto client = server.LogIn();
  for (char i = 0; const auto& endpoint : Endpoints) {
    // The earliest possible date, so that no record is left out as too old.
    const auto path = std::string(endpoint.Path) + "?createdAfter=0001-01-01+00%3A00%3A00Z";
    const Json answer = ParseJson(client->Send(RequestBuilder::Get(path)).Content);
    // A lone object is wrapped in an array, so either shape of answer gives one seed per record.
    for (const Json& record : answer.is_array() ? answer : Json::array({answer}))
      subject.Seeds.push_back(i + DumpJson(record));
    ++i;
  }
  return subject;
}

}  // namespace Zendra::Vantorra::Fuzzing
