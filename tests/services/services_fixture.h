#pragma once

#include <atomic>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/container/container.h"
#include "services/characters/character_service.h"
#include "services/characters/team_service.h"
#include "services/dungeons/dungeon_service.h"
#include "services/gateway/api_gateway_client.h"
#include "services/profile/player_profile_service.h"
#include "services/resources/resource_service.h"
#include "tests/services/forging_client.h"
#include "tests/support/engine_test.h"
#include "tests/support/server/test_server.h"

namespace Zendra::Vantorra::Game {

using Server::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes every analytics call as a line of text.
class RecordedAnalytics final : public IHeroAnalytics, public ILevelStateAnalytics, public IResourceAnalytics {
 public:
  std::vector<std::string> Lines;

 private:
  void LogAbilityUpgrade(const CharacterModel&, const Guid&) override { Lines.push_back("ability"); }
  void LogAscensionUpgrade(const CharacterModel&) override { Lines.push_back("ascension"); }
  void LogHeroUnlocked(const CharacterModel&) override { Lines.push_back("unlock"); }
  void LogLevelUpgrade(const CharacterModel&) override { Lines.push_back("level"); }
  void LogRankUpgrade(const CharacterModel&) override { Lines.push_back("rank"); }
  void LogHeroTokenConsumed(const CharacterModel&, const ResourceModel&, AnalyticsEventSource) override {}
  void LogHeroTokenReceived(const CharacterModel&, const ResourceModel&, AnalyticsEventSource) override {}
  void LogLevelStarted(bool) override {}
  void LogLevelFinished(bool autoEnabled, LevelStateEventOutCome outcome, std::optional<int>) override;
  void LogResourceChanged(const ResourceModel& resource, ResourceChangeType change, CurrencyChangedCategory,
                          AnalyticsEventSource source) override;
};

/// The services as their installers bind them, logged in to the real server, under a clock that only `Pass` moves.
class ServicesFixture : public EngineTest {
 protected:
  ServicesFixture();
  ~ServicesFixture() override { SystemClock::Reset(); }

  template <class T>
  static T& Get() {
    return SystemOf<InjectionContainer>().Resolve<T>();
  }

  /// Fills the caches in the order of the game's start-up.
  void Start();
  /// Runs frames until the task ends, and passes its error on.
  void Await(const Task<>& task);
  /// Jumps ahead on every clock, and lets the recharger notice.
  void Pass(TimeSpan time);
  /// Adds records to the server's, by way of the client's cache file. Call it before `Start`.
  void AddBlueprints(const std::string& fileName, std::string_view json);
  /// Sets a balance on the server and tells the client of it.
  void SetBalance(const std::string& resourceId, std::int64_t amount);

  std::int64_t Amount(const std::string& resourceId) {
    return Get<IResourceService>().CreateOrGet(resourceId)->Amount();
  }
  std::shared_ptr<CharacterModel> Hero(const std::string& name) {
    return Get<ICharacterService>().GetByHeroToken(name);
  }
  static std::vector<std::string> Names(const CharacterModels& heroes);
  std::vector<std::string> TakeAnalytics() { return std::exchange(Get<RecordedAnalytics>().Lines, {}); }

  const DateTime start{2030, 5, 1, 12};
  Server::TestServer server;
  Server::FaultyNetwork& network = server.Network();
  std::unique_ptr<ForgingClient> http;

 private:
  TemporaryFolder _folder;
  std::atomic<DateTime> _now = start;
};

}  // namespace Zendra::Vantorra::Game
