#include "tests/support/server/test_server.h"

#include <gtest/gtest.h>

#include <future>
#include <utility>

#include "commons/guards.h"
#include "local_server/realm.h"
#include "rules/combatants/stats_calculator.h"

namespace Zendra::Vantorra::Server {
namespace {

Shared<Character> CharacterOf(Realm& realm, const std::string& assetId) {
  const auto characters = realm.Blueprints.Characters.GetByCriteria({});
  return Single(characters, [&](const auto& character) { return character->AssetId == assetId; });
}

std::optional<PlayerCombatant> FindHero(Realm& realm, const Guid& playerId, const Character& character) {
  for (const auto& hero : realm.Store.Heroes.GetByCriteria({playerId})) {
    if (hero->CharacterId == character.Id) return *hero;
  }
  return std::nullopt;
}

PlayerCombatant SaveHero(Realm& realm, PlayerCombatant hero) {
  StatsCalculator(realm.Blueprints.Configs).Calculate(hero, *GetNonNull(realm.Blueprints.Characters, hero.CharacterId));
  return hero.Id.IsEmpty() ? realm.Store.Heroes.Create(hero) : realm.Store.Heroes.Update(hero);
}

}  // namespace

template <class Work>
auto TestServer::Ask(Work work) {
  std::invoke_result_t<Work, Realm&> result{};
  Transact([&](Realm& realm) { result = work(realm); });
  return result;
}

TestServer::TestServer(TestServerOptions options) : _options(std::move(options)), _nextSeed(_options.FirstSeed) {
  Restart();
}

TestServer::~TestServer() = default;

void TestServer::Restart() {
  _server.reset();
  _server = std::make_unique<LocalServer>(LocalServerOptions{
      .ContentFolder = _options.ContentFolder,
      .DataFolder = _folder.Path(),
      .DebugEndpoints = _options.DebugEndpoints,
      .Clock = [this] { return SystemClock::UtcNow() + TimeSpan::FromTicks(_clockOffset); },
      .Seeds = this,
      .OnError = [](const std::string& message) { ADD_FAILURE() << "Server: " << message; },
  });
  _network.ConnectTo(_server->Port());
}

std::unique_ptr<JsonClient> TestServer::LogIn() {
  auto client = std::make_unique<JsonClient>(JsonClientOptions{.BaseAddress = Address()});
  const auto answer = client->Post<AuthResponse>("auth", Json{{"DeviceAccountId", DeviceId()}});
  client->SetAuthenticationHeader("Bearer", Deref(answer).Bearer);
  return client;
}

PlayerProfile TestServer::Profile() {
  return Ask([&](Realm& realm) { return *GetNonNull(realm.Store.Profiles, PlayerId()); });
}

void TestServer::SetPlayerLevel(int level) {
  PlayerProfile profile = Profile();
  profile.Level = level;
  Transact([&](Realm& realm) {
    const IReadOnlyConfigHandler& configs = realm.Blueprints.Configs;
    realm.Store.Profiles.Update(profile);
    realm.Ledger.SetBalance(PlayerId(), configs.Get<PlayerResourceConfig>().PlayerExperienceResourceId,
                            configs.Get<PlayerLevelingConfig>().GetLevel(level).XpRequired);
  });
}

std::int64_t TestServer::Balance(const std::string& resourceId) {
  return Ask([&](Realm& realm) { return realm.Ledger.Balance(PlayerId(), resourceId).Amount; });
}

void TestServer::SetBalance(const std::string& resourceId, std::int64_t amount) {
  Transact([&](Realm& realm) { realm.Ledger.SetBalance(PlayerId(), resourceId, amount); });
}

int TestServer::Rating(const std::string& dungeonId) {
  const auto finished = Ask([&](Realm& realm) { return realm.Store.FinishedDungeons.Find(PlayerId(), dungeonId); });
  return finished ? finished->Rating : 0;
}

void TestServer::FinishDungeon(const std::string& dungeonId, int rating) {
  Transact([&](Realm& realm) {
    // A second ago, because a dungeon opens only strictly after the one before it, and a test's clock may stand still.
    DateTimeProvider::SetUtcNow(DateTimeProvider::UtcNow().AddSeconds(-1));
    realm.Store.FinishedDungeons.SetFinished(GetNonNull(realm.Blueprints.Dungeons, dungeonId)->Id, PlayerId(), rating);
  });
}

void TestServer::FinishCampaignUpTo(const std::string& dungeonId, int rating) {
  for (std::string id = dungeonId; !id.empty();) {
    FinishDungeon(id, rating);
    id = Ask([&](Realm& realm) {
      const auto dungeon = GetNonNull(realm.Blueprints.Dungeons, id);
      const auto island = GetNonNull(realm.Blueprints.Islands, dungeon->IslandId);
      const int position = IndexOf(island->MapNodeIds, id);
      return position > 0 ? island->MapNodeIds.at(position - 1) : NonNull(island->Requirement).DungeonPlayed;
    });
  }
}

std::optional<PlayerCombatant> TestServer::Hero(const std::string& assetId) {
  return Ask([&](Realm& realm) { return FindHero(realm, PlayerId(), *CharacterOf(realm, assetId)); });
}

PlayerCombatant TestServer::GrantHero(const std::string& assetId, int level, std::optional<int> stars) {
  return Ask([&](Realm& realm) {
    const auto character = CharacterOf(realm, assetId);
    auto hero = FindHero(realm, PlayerId(), *character).value_or(realm.HeroFactory.Create(PlayerId(), *character));
    hero.Level = level;
    hero.Stars = stars.value_or(hero.Stars);
    return SaveHero(realm, hero);
  });
}

PlayerTeam TestServer::Team() {
  return Ask([&](Realm& realm) { return *realm.Teams.GetAll(PlayerId()).at(0); });
}

void TestServer::SetTeam(const std::vector<std::string>& assetIds) {
  const auto heroIds = Select(assetIds, [&](const std::string& assetId) { return Deref(Hero(assetId), assetId).Id; });
  const Guid teamId = Team().Id;
  Transact([&](Realm& realm) { realm.Teams.SetCombatants(teamId, PlayerId(), heroIds); });
}

void TestServer::SetTeamLevel(int level) {
  const Guid teamId = Team().Id;
  Transact([&](Realm& realm) {
    for (PlayerCombatant hero : realm.Store.Teams.GetCombatants(teamId)) {
      hero.Level = level;
      SaveHero(realm, hero);
    }
  });
}

void TestServer::Transact(const std::function<void(Realm&)>& work) {
  // On another thread, which leaves this one's `DateTimeProvider` alone.
  std::async(std::launch::async, [&] {
    _server->Transact([&](Realm& realm) {
      if (!realm.Store.Profiles.Get(PlayerId())) realm.LogIn(DeviceId());
      work(realm);
    });
  }).get();
}

}  // namespace Zendra::Vantorra::Server
