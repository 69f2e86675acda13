/*
 * Binds the game's services to a test server and gives tests the means to drive them. The
 * constructor sets the clock, logs in, adds the settings and fills the container before starting
 * it. A test then changes its cache files or server balances if it needs to, calls Start to fill
 * the caches, and moves on by awaiting tasks and passing time, both of which run frames.
 */
#include "tests/services/services_fixture.h"

#include "services/feature_gates/feature_gate_service.h"
#include "services/installers.h"
#include "services/islands/island_service.h"
#include "services/pips/pip_service.h"
#include "services/shops/gacha_service.h"
#include "services/shops/memory_cache.h"
#include "services/shops/purchase_service.h"
#include "services/time/date_time_service.h"

namespace Zendra::Vantorra::Game {

void RecordedAnalytics::LogLevelFinished(bool autoEnabled, LevelStateEventOutCome outcome, std::optional<int>) {
  Lines.push_back(EnumName(outcome) + (autoEnabled ? " by itself" : ""));
}

void RecordedAnalytics::LogResourceChanged(const ResourceModel& resource, ResourceChangeType change,
                                           CurrencyChangedCategory, AnalyticsEventSource source) {
  // A line reads, for example, "LevelComplete Gained 120 currency_soft".
  Lines.push_back(
      fmt::format("{} {} {} {}", EnumName(source), EnumName(change), resource.AmountChangedDiff(), resource.Id()));
}

ServicesFixture::ServicesFixture() {
  // The clock calls back into this fixture, which is why the destructor resets it. It is replaced
  // before the log-in, so that the session begins at the fixture's start time.
  SystemClock::Replace([this] { return _now.load(); });
  http = std::make_unique<ForgingClient>(server.LogIn());
  // The raid's date is one hour after the fixture's start, so a test can cross it.
  SystemOf<Assets>().AddBuiltIn(
      {{"Settings/NetworkTimeSettings.json", R"({"Type": "NetworkTimeSettings"})"},
       {"Settings/FeatureGateSettings.json", R"({"Type": "FeatureGateRepository", "FeatureGates": [
    {"Id": "arena", "PlayerLevel": 5}, {"Id": "shop", "PlayerLevel": 2}, {"Id": "guild", "PlayerLevel": 5},
    {"Id": "raid", "PlayerLevel": 1, "AvailabilityDate": "05/01/2030 13:00:00"}]})"}});

  auto& container = SystemOf<InjectionContainer>();
  container.Single<ApiGatewayClient>([this](InjectionContainer&) {
    return ApiGatewayClientFactory::Create(*http, _folder.Path(), JsonSerializerAdapter::Default());
  });
  // One recorder serves all three interfaces, so their lines share one list and keep their order.
  container.Single<RecordedAnalytics>().As<IHeroAnalytics, ILevelStateAnalytics, IResourceAnalytics>();
  container.Single<PlayerResourceCache>();
  container.Single<MemoryCacheWrapper>().As<ICache>();
  container.Install<IslandInstaller>();
  container.Install<CharacterInstaller>();
  container.Install<DungeonInstaller>();
  container.Install<FeatureGateInstaller>();
  container.Install<GachaInstaller>();
  container.Install<LootTableInstaller>();
  container.Install<MerchantInstaller>();
  container.Install<PipInstaller>();
  container.Install<PlayerProfileInstaller>();
  container.Install<PurchaseInstaller>();
  container.Install<ResourceInstaller>();
  container.Install<DateTimeServiceInstaller>();
  container.Start();
}

void ServicesFixture::Start() {
  // Each fill ends before the next begins, and a failed one stops the rest with its exception.
  // Teams and dungeons are both filled before the dungeon requirements are checked against the
  // teams.
  Await(Get<ICharacterService>().CacheAllAsync());
  Get<ICharacterService>().Initialize();
  Await(Get<TeamService>().CacheAllAsync());
  Await(Get<IPlayerProfileService>().InitializeAsync(
      Get<IResourceService>(), Get<ApiGatewayClient>().ConfigHandler().Get<PlayerLevelingConfig>()));
  Await(Get<IResourceService>().CacheAllAsync());
  Get<FeatureGateService>().Initialize();
  Await(Get<DungeonService>().CacheAllAsync());
  Await(Get<DungeonService>().ValidateRequirementsAsync(Get<TeamService>()));
  Await(Get<IIslandService>().CacheAllAsync());
  Await(Get<PurchaseService>().Initialize());
  Get<PipService>().Initialize();
  Await(Get<GachaService>().CacheAllAsync());
}

void ServicesFixture::Await(const Task<>& task) {
  // Workers finish first, so the frame that follows can pick up what they did. The loop stops
  // after 1000 frames.
  for (int frame = 0; frame < 1000 && !task.IsCompleted(); ++frame) {
    WaitForWorkers();
    Step(1, 0);
  }
  task.Result();
}

void ServicesFixture::Pass(TimeSpan time) {
  // Pending work gets a frame at the old time. The time service is then initialized again to take
  // over the jump, and three frames let the services act on it.
  Step(1, 0);
  _now = _now.load() + time;
  Get<DateTimeService>().Initialize();
  Step(3);
}

void ServicesFixture::AddBlueprints(const std::string& fileName, std::string_view json) {
  // The gateway keeps cached records that the server does not know, so writing its cache file is
  // enough to add some.
  WriteFileAtomically(_folder.Path() / fileName, json);
}

void ServicesFixture::SetBalance(const std::string& resourceId, std::int64_t amount) {
  server.SetBalance(resourceId, amount);
  const auto request = Get<ApiGatewayClient>().PlayerResourcesClient().GetPlayerResourcesAsync();
  Await(WithoutValue(request));
  // Only the record that was set is passed on, so listeners of other resources hear nothing.
  const auto changed =
      Where(request.Result(), [&](const PlayerResource& each) { return each.ResourceId == resourceId; });
  Get<IResourceService>().UpdateWithResults(changed, AnalyticsEventSource::None);
  // Drops the line this update has just caused, along with any that were noted before it.
  TakeAnalytics();
}

std::vector<std::string> ServicesFixture::Names(const CharacterModels& heroes) {
  // A missing hero keeps its place in the list as "nobody".
  return Select(heroes, [](const auto& hero) { return hero ? hero->Blueprint().AssetId : "nobody"; });
}

}  // namespace Zendra::Vantorra::Game
