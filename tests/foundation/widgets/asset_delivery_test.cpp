/*
 * Checks that asset synchronisation fetches what is new or changed, reports its progress and
 * survives bad downloads. The fixture publishes generated files on a local server, and each
 * StartGame plays one launch with a new cache over the same folder. It returns the paths, the
 * progress reports and the number of requests the server counted. Comparing successive starts
 * shows what was kept, replaced or repaired.
 */
#include <gmock/gmock.h>
#include <filesystem>
#include <random>

#include "commons/system/files.h"
#include "foundation/assets/assets_downloader.h"
#include "foundation/tasks/routine_helper.h"
#include "platform/tasks/workers.h"
#include "services/cloud/sdk/asset_cache.h"
#include "tests/services/forging_client.h"
#include "tests/support/engine_test.h"
#include "tests/support/server/test_server.h"

namespace Zendra::Vantorra::Game {
namespace {

namespace fs = std::filesystem;

using Server::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// The same seed always gives the same bytes, so a test can generate the expected content again
// instead of keeping it.
std::string Noise(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (auto& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

/// The synchronisation of each start of the game, over real downloads from the local server into one cache folder.
class AssetDelivery : public EngineTest {
 protected:
  struct Start {
    // From asset name to local file. The path is empty for an asset that is listed but has no
    // local copy.
    std::map<std::string, std::string> Paths;
    std::vector<std::pair<double, double>> Reports;
    int Downloads = 0;
  };

  AssetDelivery() {
    // The records come from the default content through a link, while the assets folder is the
    // test's own, so publishing does not touch the shared files.
    fs::create_directory_symlink(Server::DefaultContentFolder() / "records", content.Path() / "records");
    fs::create_directory(content.Path() / "assets");
    Publish("hero3d", Noise(600'000, 1));
    Publish("hero2d", Noise(20'000, 2));
    // These are on the server too but must not be fetched: the first start makes two downloads,
    // for the two heroes above.
    for (const auto* unwanted : {"hero.manifest", "resources--hero", "notes.json"}) Publish(unwanted, "unwanted");
    server.emplace(Server::TestServerOptions{.ContentFolder = content.Path()});
    http.emplace(std::make_unique<JsonClient>(JsonClientOptions{.BaseAddress = server->Address()}));
  }

  void Publish(const std::string& name, const std::string& bytes) const {
    WriteFileAtomically(content.Path() / "assets" / name, bytes);
  }
  Server::FaultyNetwork& Network() { return server->Network(); }

  /// A new cache over the same folder, as after a restart.
  Start StartGame() {
    struct Source final : ICloudAssetsSource {
      explicit Source(Ostra::Assets& assets) : Assets(assets) {}
      Ostra::Assets* TelvaneAssets() override { return &Assets; }
      Ostra::Assets& Assets;
    };
    // Each of these objects refers to one declared before it, so the order also makes them go in
    // the reverse order, users first.
    CallbackQueue callbacks;
    AssetCache cache(*http, cacheFolder, callbacks);
    Source source(cache);
    TelvaneAssetsDownloader downloader(source);
    Start start;
    const auto listening =
        downloader.OnDownloading.Subscribe([&](double done, double total) { start.Reports.emplace_back(done, total); });
    // The server goes on counting across starts, so the earlier total is subtracted at the end.
    const int before = Network().Count("assets/*");

    RoutineHelper::StartRoutine(downloader.SyncRemoteAssetsAsync(), ERoutineGroup::FILE_LOADING);
    // Each round finishes the background work, delivers its callbacks and then lets the routine go
    // on. The limit turns a synchronisation that never ends into a failed check instead of a hang.
    for (int frame = 0; frame < 3000 && downloader.IsSyncing(); ++frame) {
      WaitForWorkers();
      callbacks.Deliver();
      Step();
    }
    WaitForWorkers();
    EXPECT_FALSE(downloader.IsSyncing());
    start.Paths = downloader.DownloadedAssets();
    start.Downloads = Network().Count("assets/*") - before;
    return start;
  }

  // Members are destroyed in reverse order, so the client and the server go before the folders
  // they use. The cache path is built from the data folder and must follow it.
  TemporaryFolder content;
  TemporaryFolder data;
  const fs::path cacheFolder = data.Path() / "assets";
  std::optional<Server::TestServer> server;
  std::optional<ForgingClient> http;
};

TEST_F(AssetDelivery, DownloadsWithProgressAndOnlyWhatChanged) {
  const auto first = StartGame();
  EXPECT_EQ(first.Downloads, 2);
  ASSERT_GE(first.Reports.size(), 2u);
  // The last report is a plain mark of completion, 1 of 1, and not a number of bytes.
  EXPECT_THAT(first.Reports.back(), Pair(1, 1));
  const double total = 620'000;
  // Leaves out that last report. The others count towards 600,000 + 20,000 bytes, stay below the
  // total and never go back.
  for (std::size_t i = 0; i + 1 < first.Reports.size(); ++i) {
    EXPECT_EQ(first.Reports[i].second, total);
    EXPECT_LT(first.Reports[i].first, total);
    if (i > 0) EXPECT_GE(first.Reports[i].first, first.Reports[i - 1].first);
  }
  EXPECT_EQ(ReadFile(first.Paths.at("hero3d")), Noise(600'000, 1));
  EXPECT_EQ(first.Paths.at("hero.manifest"), "");

  const auto second = StartGame();
  EXPECT_EQ(second.Downloads, 0);
  // With nothing to fetch, listeners still get the mark of completion.
  EXPECT_THAT(second.Reports, ElementsAre(Pair(1, 1)));
  EXPECT_EQ(second.Paths, first.Paths);

  Publish("hero2d", Noise(30'000, 3));
  const auto third = StartGame();
  EXPECT_EQ(third.Downloads, 1);
  EXPECT_EQ(ReadFile(third.Paths.at("hero2d")), Noise(30'000, 3));
  // The new version has a path of its own, and the file of the old one is removed.
  EXPECT_FALSE(fs::exists(first.Paths.at("hero2d")));
}

TEST_F(AssetDelivery, ABadDownloadIsRefusedKeepsTheEarlierCopyAndIsRepairedNextTime) {
  const auto first = StartGame();
  Publish("hero3d", Noise(600'000, 4));
  Publish("hero1d", Noise(10'000, 5));
  // One file arrives with wrong content and the other incomplete. The first has an earlier copy to
  // fall back on, and the second has none.
  Network().Inject("assets/hero3d", Fault::Rubbish());
  Network().Inject("assets/hero1d", Fault::CutShort());
  // Adds an entry to the answers that are lists. Its name, joined to the cache folder, would lead
  // to a file beside that folder.
  http->Forge = [](Json& answer) {
    if (answer.is_array())
      answer.push_back({{"Name", "../escaped"}, {"Hash", "new"}, {"CdnUrl", "assets/hero2d"}, {"Size", 20000}});
  };

  const auto refused = StartGame();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Telvane load assets failed")));
  EXPECT_EQ(refused.Paths.at("hero3d"), first.Paths.at("hero3d"));
  EXPECT_EQ(ReadFile(refused.Paths.at("hero3d")), Noise(600'000, 1));
  EXPECT_EQ(refused.Paths.at("hero1d"), "");
  EXPECT_EQ(refused.Paths.at("../escaped"), "");
  EXPECT_FALSE(fs::exists(data.Path() / "escaped"));
  // Progress is completed even though downloads failed, so a listener is not left waiting.
  EXPECT_THAT(refused.Reports.back(), Pair(1, 1));

  http->Forge = nullptr;
  const auto repaired = StartGame();
  // Just the two refused files are fetched again, while the intact hero2d is not.
  EXPECT_EQ(repaired.Downloads, 2);
  EXPECT_EQ(ReadFile(repaired.Paths.at("hero3d")), Noise(600'000, 4));
  EXPECT_EQ(ReadFile(repaired.Paths.at("hero1d")), Noise(10'000, 5));
  // Every file left on disk must belong to a listed asset, so remains of the broken downloads or
  // of the old hero3d would fail here.
  for (const auto& file : fs::recursive_directory_iterator(data.Path())) {
    if (file.is_regular_file()) EXPECT_THAT(repaired.Paths, Contains(Pair(testing::_, file.path().string())));
  }
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
