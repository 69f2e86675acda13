#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/net/json_client.h"
#include "commons/system/files.h"
#include "local_server/local_server.h"
#include "rules/combatants/combatant.h"
#include "rules/players/player_profile.h"
#include "tests/support/server/faulty_network.h"

namespace Zendra::Vantorra::Server {

struct TestServerOptions {
  std::filesystem::path ContentFolder = DefaultContentFolder();
  /// The player whom the helpers act on. Give the client under test the same id.
  std::string DeviceId = "test-device";
  /// The first of the seeds for loot and battles, which count up.
  std::int32_t FirstSeed = 1;
  bool DebugEndpoints = true;
};

/// The real server with the game's real records, on a temporary folder, behind a network that can be made to fail.
/// An error of the server's own fails the test. The helpers go straight to its store, and create the player if the
/// client has not logged in yet.
class TestServer : private ISeedGenerator {
 public:
  explicit TestServer(TestServerOptions options = {});
  ~TestServer() override;

  /// Leads through `Network()`, and outlasts a restart.
  std::string Address() const { return _network.Address(); }
  FaultyNetwork& Network() { return _network; }
  LocalServer& Direct() { return *_server; }
  const std::filesystem::path& DataFolder() const { return _folder.Path(); }
  /// Starts anew on the same saved data.
  void Restart();

  /// The server's clock is `SystemClock`, plus whatever was added here.
  void Advance(TimeSpan time) { _clockOffset += time.Ticks(); }
  void SetNextSeed(std::int32_t seed) { _nextSeed = seed; }

  const std::string& DeviceId() const { return _options.DeviceId; }
  void SelectPlayer(const std::string& deviceId) { _options.DeviceId = deviceId; }
  Guid PlayerId() const { return AsGuid(DeviceId()); }
  /// A client that is logged in as the player.
  std::unique_ptr<JsonClient> LogIn();

  PlayerProfile Profile();
  /// Also gives the experience that the level needs, but not its rewards.
  void SetPlayerLevel(int level);

  std::int64_t Balance(const std::string& resourceId);
  void SetBalance(const std::string& resourceId, std::int64_t amount);

  /// 0 for a dungeon that is not finished.
  int Rating(const std::string& dungeonId);
  /// Without cost or loot.
  void FinishDungeon(const std::string& dungeonId, int rating = 3);
  /// Finishes the campaign's dungeons in order, up to and including this one.
  void FinishCampaignUpTo(const std::string& dungeonId, int rating = 3);

  // Heroes go by their asset ids, such as "Dorvik".
  std::optional<PlayerCombatant> Hero(const std::string& assetId);
  /// Gives the hero for nothing, or changes the one that the player has.
  PlayerCombatant GrantHero(const std::string& assetId, int level = 1, std::optional<int> stars = std::nullopt);
  PlayerTeam Team();
  void SetTeam(const std::vector<std::string>& assetIds);
  void SetTeamLevel(int level);

  /// For anything else: include "local_server/realm.h".
  void Transact(const std::function<void(Realm&)>& work);

 private:
  std::int32_t GetSeed() override { return _nextSeed++; }

  template <class Work>
  auto Ask(Work work);

  TestServerOptions _options;
  std::atomic<std::int32_t> _nextSeed;
  std::atomic<std::int64_t> _clockOffset = 0;
  TemporaryFolder _folder;
  std::unique_ptr<LocalServer> _server;
  FaultyNetwork _network;
};

}  // namespace Zendra::Vantorra::Server
