/*
 * Kills a spending process again and again on the same data folder, and checks that no change it
 * reported is lost. The reports of a run are read from its output after the kill, and the last of
 * them becomes the least that the first report of the next run must show. After 25 kills, and at
 * the end, the real game must also start there without complaint.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <random>

#include "commons/system/files.h"
#include "tests/stress/process.h"
#include "tests/stress/trials.h"
#include "tests/stress/victim.h"

namespace Zendra::Vantorra::Game::Stress {

using namespace std::chrono_literals;

void TryKills(const Options& options) {
  constexpr int KillsPerFolder = 25;
  std::mt19937 random(options.Seed);
  const auto upTo = [&](std::chrono::milliseconds longest) { return random() % longest.count() * 1ms; };
  std::optional<TemporaryFolder> folder;
  Progress answered{};
  std::size_t changes = 0;
  int whileStarting = 0;
  const auto check = [&](const std::vector<Progress>& reports) {
    // A run killed before its first report proves nothing, and the earlier mark stays.
    if (reports.empty()) return;
    EXPECT_THAT(reports.front(), testing::Pointwise(testing::Ge(), answered)) << "An answered change is lost.";
    answered = reports.back();
    // The first report is the state that was found, so 5 reports make 4 changes.
    changes += reports.size() - 1;
  };

  auto startingTime = 1000ms;
  for (int kill = 0; kill < options.Count; ++kill) {
    SCOPED_TRACE(fmt::format("kill {}", kill));
    // A new folder now and then, because the very first start writes the most.
    if (kill % KillsPerFolder == 0) {
      folder.emplace();
      answered = {};
    }
    const auto start = std::chrono::steady_clock::now();
    Process victim("vantorra-stress", {"victim", folder->Path(), "--seed", std::to_string(random() % 1000)});
    // In each folder the first four kills, and about a sixth of the rest, may strike during
    // start-up.
    if (kill % KillsPerFolder < 4 || random() % 6 == 0) {
      victim.Listen(upTo(startingTime));
    } else {
      ASSERT_TRUE(victim.Await("#1;", 60s)) << victim.Output();
      startingTime = (std::chrono::steady_clock::now() - start) / 1ms * 1ms;
      victim.Await("#2;", 60s);
      victim.Listen(upTo(500ms));
    }
    // Any other result means that the victim ended by itself before the kill.
    ASSERT_EQ(victim.End(SIGKILL), -SIGKILL) << victim.Output();
    const auto reports = ReadProgress(victim.Output());
    whileStarting += reports.empty();
    check(reports);

    if ((kill + 1) % KillsPerFolder != 0 && kill + 1 != options.Count) continue;
    const Visit visit = VisitTheGame(folder->Path());
    EXPECT_TRUE(visit.ReachedAScene && visit.ExitCode == 0 && visit.Complaints.empty()) << visit.Complaints;
    check(SpendAWhile(folder->Path(), 1));
    fmt::print("{} kills, {} of them while starting; {} answered changes\n", kill + 1, whileStarting, changes);
  }
}

}  // namespace Zendra::Vantorra::Game::Stress
