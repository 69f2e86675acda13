/*
 * Plays the intro story on screen and checks how its pages, the tutorial and a running download
 * affect one another. The page test runs once per edition, turns pages by tapping and reads the
 * tutorial's behaviour index from the service's model. The download test binds a stub downloader
 * and feeds it byte counts by hand, so the test decides when the status changes. The last test
 * drives the progress smoothing alone, with no game around it.
 */
#include "foundation/assets/assets_downloader.h"
#include "foundation/messaging/messages.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/ui/ui_service.h"
#include "platform/container/container.h"
#include "platform/ui/ui_rect.h"
#include "screens/loading/download_progress.h"
#include "services/ftue/ftue_service.h"
#include "tests/support/game/game_test.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

/// Its condition never holds, so nothing but the story advances it.
constexpr const char* WaitingTutorial = R"({"Type": "FtueSteps", "Steps": [{
  "Id": "Waiting",
  "ConditionList": [{"Condition": "MinLevel", "Value": "99"}],
  "BehaviourList": [{"Type": "Dummy"}, {"Type": "Dummy"}]}]})";

// Claims to be syncing for as long as it lives, while its routines finish at once and do nothing.
// Progress comes only from the test calling OnDownloading.
struct EndlessDownload final : IAssetsDownloader {
  const std::map<std::string, std::string>& DownloadedAssets() const override { return Nothing; }
  Routine SyncRemoteAssetsAsync() override { co_return; }
  Routine CleanupCacheAsync() override { co_return; }
  Routine DownloadAssetsAsync() override { co_return; }
  bool IsSyncing() const override { return true; }
  std::optional<std::string> Failure() const override { return {}; }

  // A member, because DownloadedAssets returns a reference that has to outlive the call.
  std::map<std::string, std::string> Nothing;
};

using Intro = GameTest;

TEST_F(Intro, ItsPagesTurnAndTheLastAdvancesTheTutorialInBothEditions) {
  for (const char* edition : {TarnwickId, ""}) {
    Start(
        {.ApplicationId = edition,
         .BuiltInFiles = {{"Ftue/FtueSteps.json", WaitingTutorial}, {"Ftue/FtueStepsSolmara.json", WaitingTutorial}}});
    // The checks below count from behaviour 0, so each edition begins with the tutorial reset.
    Service<FtueService>().ResetFtue();
    const auto behaviour = [] { return FtueService::GetStepBehaviourIndex(Service<FtueService>().GetModel()); };
    Service<IUiService>().CreateAndShow(UiId::IntroStory);
    const std::string shots = std::string("intro/") + (*edition ? "tarnwick/" : "");

    game->Back().WaitFor("Isles/Words").Wait(0.5).ScreenshotAtEveryShape(shots + "Isles");
    game->Tap("IntroForwardButton").Tap("IntroBackButton").WaitFor("Isles/Words").Wait(0.5);
    EXPECT_FALSE(game->Sees("IntroBackButton"));
    // A double tap turns one page, and the second half shows it whole at once.
    game->Tap("IntroForwardButton").TapAgain();
    // The double tap starts on Isles. Had its second half turned a page too, Raid would show here
    // instead of Gloom.
    EXPECT_FALSE(game->Sees("Raid/Words"));
    EXPECT_EQ(UiRect::Of(*game->Find("Gloom")).GetLook().Alpha, 1);
    game->Screenshot(shots + "double_tap");
    for (const std::string page : {"Gloom", "Raid", "Heroes"}) {
      // The double tap has already opened Gloom, and another tap would put every later page one
      // off.
      if (page != "Gloom") game->Tap("IntroForwardButton");
      game->WaitFor(page + "/Words").Wait(2).Screenshot(shots + page);
    }
    EXPECT_FALSE(game->Sees("Download/Status"));
    EXPECT_EQ(behaviour(), 0);
    game->Tap("IntroForwardButton");
    EXPECT_EQ(behaviour(), 1);
  }
}

TEST_F(Intro, ItShowsADownloadUntilThatEnds) {
  Start();
  // Bound as a single instance, so the object resolved next is the one behind the interface.
  SystemOf<InjectionContainer>().Single<EndlessDownload>().As<IAssetsDownloader>();
  auto& downloader = SystemOf<InjectionContainer>().Resolve<EndlessDownload>();
  Service<IUiService>().CreateAndShow(UiId::IntroStory);
  EXPECT_FALSE(game->Step().Sees("Download/Status"));

  constexpr double MegaByte = 1024 * 1024;
  // The amount is shown to two decimals and the total cut to whole megabytes: 1.232 gives 1.23 and
  // 5.9 gives 5.
  downloader.OnDownloading(1.232 * MegaByte, 5.9 * MegaByte);
  Service<IMessengerService>().Publish(LoadingEventMessage("Downloading Content..."));
  game->WaitFor("Downloading Content...").WaitFor("(1.23mb / 5mb)").Screenshot("intro/download");

  // Equal counts mean that the download has ended.
  downloader.OnDownloading(1, 1);
  EXPECT_FALSE(game->Sees("Download/Status"));
}

TEST(DownloadProgress, ClosesInOnEachReportAndEndsWhenItShowsTheTotal) {
  constexpr double MegaByte = 1024 * 1024;
  Screens::DownloadProgress progress;
  progress.Report(10 * MegaByte, 45.9 * MegaByte);
  progress.Advance(0);
  EXPECT_EQ(progress.Text(), "(9.7mb / 45mb)");
  EXPECT_EQ(progress.Text(2), "(9.71mb / 45mb)");

  // Only the bytes that it makes up between reports carry the smoothed value over the end.
  progress.Report(45.9 * MegaByte, 45.9 * MegaByte);
  // Thirty frames make one second, too short to catch up; the 900 after them add thirty more.
  for (int frame = 0; frame < 30; ++frame) progress.Advance(1 / 30.0f);
  EXPECT_TRUE(progress.IsRunning());
  for (int frame = 0; frame < 900; ++frame) progress.Advance(1 / 30.0f);
  EXPECT_TRUE(progress.IsComplete());
  EXPECT_EQ(progress.Text(), "");

  // Without a total the bar stays empty and the smoothing goes on.
  Screens::DownloadProgress unknown;
  unknown.Report(5 * MegaByte, 0);
  for (int frame = 0; frame < 90; ++frame) unknown.Advance(1 / 30.0f);
  EXPECT_EQ(unknown.Fraction(), 0);
  EXPECT_EQ(unknown.Text(), "");
  EXPECT_TRUE(unknown.IsRunning());
}

}  // namespace
}  // namespace Zendra::Vantorra::Game::Screens
