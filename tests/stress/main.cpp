/*
 * Runs one long trial, chosen by a subcommand, as the single test of a GoogleTest program. Parsing
 * the command line stores the choice in Chosen, then the environment is set up, and the test calls
 * what was stored. One more subcommand, left out of the help, is for the process that the kill
 * trial starts.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "platform/graphics/window.h"
#include "tests/stress/trials.h"

namespace {

using namespace Zendra::Vantorra::Game::Stress;

struct Trial {
  const char* Name;
  const char* Description;
  void (*Run)(const Options&);
  // 0 marks a trial that takes no count.
  int Count = 0;
};

constexpr Trial Trials[] = {
    {"input", "Random taps, drags, holds and back keys over all scenes", TryRandomInput, 200'000},
    {"network", "Every kind of fault on every call that the game makes", TryNetworkFaults},
    {"files", "Each file of the data folder damaged, and the disk full", TryDamagedFiles},
    {"kills", "Kills a game that is spending, and starts it again", TryKills, 200},
    {"campaign", "Plays from a new account to the end of the campaign", PlayTheCampaign},
    {"memory", "Resident memory over many battles that are drawn", MeasureMemory, 50},
    {"peers", "A player's calls while slow peers hold the server's connections", TrySlowPeers, 200},
    {"bodies", "A player's calls while peers send the heaviest valid bodies", TryHeavyBodies, 16},
};

std::function<void()> Chosen;

TEST(Stress, Trial) { Chosen(); }

}  // namespace

int main(int count, char** arguments) {
  CLI::App app("Long trials of the whole game; see docs/testing.md.");
  // Fallthrough lets --seed and the other shared options come after the name of the subcommand.
  app.require_subcommand(1)->fallthrough();
  Options options;
  app.add_option("--seed", options.Seed, "The same seed makes the same choices");
  app.add_option("--count", options.Count, "How many inputs, kills, battles or slow or heavy peers");
  app.add_option("--only", options.Only, "Only the network or file cases whose names contain this");
  for (const Trial& trial : Trials) {
    app.add_subcommand(trial.Name, trial.Description)->callback([&] {
      if (options.Count == 0) options.Count = trial.Count;
      // The references are used when the test runs, by which time parsing is over; options live in
      // main until then, and Trials as long as the program.
      Chosen = [&] { trial.Run(options); };
    });
  }
  std::filesystem::path dataRoot;
  auto* victim = app.add_subcommand("victim")->group("");
  victim->add_option("folder", dataRoot)->required();
  victim->callback([&] { Chosen = [&] { SpendUntilKilled(dataRoot, options.Seed); }; });
  CLI11_PARSE(app, count, arguments);

  // As the game starts, so that the driver draws as it does there.
  Zendra::Vantorra::Platform::Window::PrepareEnvironment();
  // Set after PrepareEnvironment and with overwriting on, so that these values stand.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Into a pipe, stdout would be held back in blocks, and SIGKILL would lose the lines not yet
  // written.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  testing::InitGoogleTest();
  return RUN_ALL_TESTS();
}
