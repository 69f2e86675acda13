/*
 * Runs the start-up from launch to the first scene, against a test server and a network that can
 * be made to fail. Launch returns before the start is done, so a test can still swap services or
 * force errors before WaitForFirstScene lets the frames run. The data folder outlives a launch,
 * which is how a second Launch in one test meets the files of the first.
 */
#include <fstream>

#include "foundation/assets/assets_downloader.h"
#include "foundation/core/log.h"
#include "platform/container/container.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "services/cloud/sdk/local_cloud.h"
#include "services/cloud/telvane_service.h"
#include "services/gateway/auth_service.h"
#include "shell/startup/bootstrapper.h"
#include "tests/support/game/game_test.h"

namespace Zendra::Vantorra::Game {
namespace {

using Server::Fault;
using testing::HasSubstr;
using testing::Not;

class StartUp : public GameTest {
 protected:
  // The world's first scene bears the name Untitled until the game has loaded its own.
  static bool HasFirstScene() { return SystemOf<World>().Scenes().at(0)->Name() != "Untitled"; }
  void WaitForFirstScene() { game->WaitUntil(HasFirstScene, "the first scene"); }
  // The asset must be a known key, or at() throws; a refused download keeps its key with an empty
  // path.
  static std::string PathOf(const std::string& asset) {
    return Service<IAssetsDownloader>().DownloadedAssets().at(asset);
  }
};

/// Reports the end of the download before the download begins, and never again.
struct EarlyReport final : IAssetsDownloader {
  explicit EarlyReport(IAssetsDownloader& real) : Real(real) {}

  const std::map<std::string, std::string>& DownloadedAssets() const override { return Real.DownloadedAssets(); }
  Routine SyncRemoteAssetsAsync() override {
    // Raised on the wrapper's own event: a listener that takes 1 of 1 for the end meets a download
    // that has yet to begin.
    OnDownloading(1, 1);
    return Real.SyncRemoteAssetsAsync();
  }
  Routine CleanupCacheAsync() override { return Real.CleanupCacheAsync(); }
  Routine DownloadAssetsAsync() override { return Real.DownloadAssetsAsync(); }
  bool IsSyncing() const override { return Real.IsSyncing(); }
  std::optional<std::string> Failure() const override { return Real.Failure(); }

  IAssetsDownloader& Real;
};

TEST_F(StartUp, AWaitForTheDownloadEndsWithItAlsoAfterItsLastReport) {
  Launch();
  // The wrapper has to be registered before the start-up resolves the downloader, hence between
  // Launch and the wait.
  SystemOf<InjectionContainer>()
      .Single<EarlyReport>([](InjectionContainer& services) {
        return std::make_shared<EarlyReport>(services.Resolve<TelvaneAssetsDownloader>());
      })
      .As<IAssetsDownloader>();
  WaitForFirstScene();
  // Proves that the wrapper was the one in use.
  EXPECT_TRUE(dynamic_cast<EarlyReport*>(&Service<IAssetsDownloader>()));
  EXPECT_FALSE(Service<IAssetsDownloader>().IsSyncing());
}

TEST_F(StartUp, ANewPlayerMustAcceptTheTermsAndIsNotAskedAgain) {
  Launch({.WithTutorial = true}).WaitFor("Authenticating...").Screenshot("startup/loading");
  // The terms leave the bottom of the loading screen in view, where its message waits for their answer.
  const auto message = [&] { return game->TextOf("InitialLoadingOverlay/Message"); };
  game->WaitFor("Terms of Service").Screenshot("startup/terms").Tap("Decline").Step(5);
  EXPECT_TRUE(game->Sees("Terms of Service"));
  EXPECT_EQ(message(), "");
  // The second Decline takes the terms away, yet nothing goes on, neither scene nor message, until
  // Accept.
  game->Tap("Decline").Wait(1);
  EXPECT_FALSE(game->Sees("Terms of Service"));
  EXPECT_FALSE(HasFirstScene());
  EXPECT_EQ(message(), "");
  game->Tap("Accept");
  EXPECT_EQ(message(), "Downloading Content...");
  WaitForFirstScene();

  // Nothing taps Accept here, so reaching the first scene shows that the answer was kept, even
  // under another application id.
  Launch({.WithTutorial = true, .ApplicationId = TarnwickId})
      .WaitFor("TARNWICK")
      .Screenshot("startup/loading_tarnwick");
  WaitForFirstScene();
}

TEST_F(StartUp, ASecondStartFetchesOnlyWhatIsDamagedOrObsolete) {
  Launch();
  WaitForFirstScene();
  const auto damaged = PathOf("dorvik3d");
  const auto whole = ReadFile(damaged);
  const auto stray = dataFolder.Path() / "assets" / "stray";
  // The network counts across launches, so this number is the base; the one request more is the
  // damaged file fetched again.
  const int downloads = network.Count("assets/*");
  std::filesystem::resize_file(damaged, 10);
  std::ofstream(stray) << "left over";
  std::ofstream(dataFolder.Path() / "dungeons.json") << "[{rubbish";
  std::ofstream(dataFolder.Path() / "device-id") << "rubbish";

  Launch();
  WaitForFirstScene();

  EXPECT_EQ(network.Count("assets/*"), downloads + 1);
  EXPECT_EQ(ReadFile(PathOf("dorvik3d")), whole);
  EXPECT_FALSE(std::filesystem::exists(stray));
  EXPECT_THAT(ReadFile(dataFolder.Path() / "dungeons.json"), HasSubstr("greenhollow"));
  // The login must still carry the id the server knows, not the rubbish written above.
  EXPECT_THAT(network.Bodies("auth").back(), HasSubstr(server.DeviceId()));
}

TEST_F(StartUp, ABadDownloadIsRefusedAndTheNextStartRepairsIt) {
  network.Inject("assets/quilby3d", Fault::Rubbish());
  network.Inject("assets/morvash3d", Fault::CutShort());
  Launch().AllowErrors("Telvane load assets failed");
  WaitForFirstScene();
  // Both paths must be empty for the sum to be; a missing key would throw instead.
  EXPECT_EQ(PathOf("quilby3d") + PathOf("morvash3d"), "");
  EXPECT_NE(PathOf("pellarin3d"), "");

  Launch();
  WaitForFirstScene();
  EXPECT_NE(PathOf("quilby3d"), "");
  EXPECT_NE(PathOf("morvash3d"), "");
}

TEST_F(StartUp, WaitsForTheNetworkAtOneProbeASecondThenRetriesTheLogin) {
  network.Inject("health", Fault::Status(503), Server::FaultyNetwork::Always);
  Launch().AllowErrors("Authentication failed").WaitFor("Unable to connect. Retrying...").Wait(3);
  // An upper bound: a probe in each frame would far exceed five within these three seconds.
  EXPECT_LE(network.Count("health"), 5);

  network.Heal();
  // Injected faults are used up in turn: two spoilt answers, then a good one, within the three
  // tries after which the next test sees the start give up.
  network.Inject("auth", Fault::Rubbish());
  network.Inject("auth", Fault::Status(204));
  WaitForFirstScene();
  EXPECT_EQ(Service<AuthService>().AuthRetryCount(), 3);
}

TEST_F(StartUp, GivesUpAfterThreeFailedLogins) {
  network.Inject("auth", Fault::Status(500), 3);
  // The long wait after the message would expose a fourth try.
  Launch().AllowErrors("Authentication failed").WaitFor("Failed to connect. Try again later...").Wait(25);
  EXPECT_EQ(network.Count("auth"), 3);
}

TEST_F(StartUp, ARefusedVersionLeadsToTheStorePage) {
  network.Inject("auth", Fault::Status(403));
  Launch().AllowErrors("").WaitFor("There is a new app version available.").Screenshot("startup/update").Tap("Update");
  game->WaitFor(Shell::Bootstrapper::FailureText);
  EXPECT_EQ(openedLinks.size(), 1u);
  EXPECT_EQ(network.Count("auth"), 1);
}

TEST_F(StartUp, AFailingStepIsToldToThePlayerAndReported) {
  network.Inject("player/resources", Fault::Status(500));
  Launch().AllowErrors("").WaitFor(Shell::Bootstrapper::FailureText);
  EXPECT_FALSE(HasFirstScene());
  EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / "crash-report.txt"));

  Launch().AllowErrors("session");
  // Set after Launch, when the cloud service can be reached, and before the frames in which the
  // session is restored.
  Service<LocalCloud>().ForcedRestoreError = Ostra::Session::ErrorCode::ErrorBanned;
  game->WaitFor(Shell::Bootstrapper::FailureText);
  EXPECT_FALSE(Service<ITelvaneService>().TelvaneAssets());
}

TEST_F(StartUp, TheSessionOffersItsErasureDialog) {
  Launch();
  WaitForFirstScene();
  const auto erasure = Service<ITelvaneService>().HandleEraser("en-US");
  EXPECT_FALSE(erasure.IsCompleted());
  game->Step(2);
  EXPECT_TRUE(erasure.Result());
}

TEST_F(StartUp, MayBeQuitAtAnyMoment) {
  // Twelve launches, left after 0, 9, 18 and so on up to 99 frames; the next Launch takes the
  // place of the game before it.
  for (int frames = 0; frames < 100; frames += 9) Launch().Step(frames);
  Launch();
  WaitForFirstScene();
}

TEST_F(StartUp, NoLogHoldsTheLoginOrAToken) {
  std::string log;
  const auto listening = ListenToLog([&](const LogEntry& entry) { log += entry.Text + '\n'; });
  // Raised before Launch so that ordinary messages are written too. The level belongs to the one
  // shared log, so it is put back below for later tests.
  Log::Instance().SetLogLevel(LogLevel::Info);
  Launch();
  WaitForFirstScene();
  const auto token = Service<AuthService>().RefreshToken();
  // Ends the game so that its closing event is in the analytics file; the token had to be fetched
  // before, while the service lived.
  game.reset();
  Log::Instance().SetLogLevel(LogLevel::Error);

  log += ReadFile(dataFolder.Path() / LocalCloud::AnalyticsFile);
  // These two checks prove that log and analytics were really gathered; without them an empty text
  // would pass the search for secrets.
  EXPECT_THAT(log, HasSubstr("#Bootstrapper#start time"));
  EXPECT_THAT(log, HasSubstr("session_ended"));
  EXPECT_THAT(log, Not(testing::AnyOf(HasSubstr(server.DeviceId()), HasSubstr(token), HasSubstr("Bearer"))));
  // Nor does any file of the game's or of its server's, but the one that is the login.
  for (const auto& folder : {dataFolder.Path(), server.DataFolder()}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file() || entry.path().filename().string().starts_with("device-id")) continue;
      EXPECT_THAT(ReadFile(entry.path(), 1 << 30), Not(testing::AnyOf(HasSubstr(server.DeviceId()), HasSubstr(token))))
          << entry.path();
    }
  }
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
