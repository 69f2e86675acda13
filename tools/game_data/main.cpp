/*
 * Loads the authors' files, checks the resulting records, and only then writes them out or
 * simulates the game. A mistake that stops the loading arrives as an exception, whereas the checks
 * return a list, so several findings can be printed in one run. Errors go to stderr and the
 * balance report to stdout.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/game_data/balance/balance_report.h"
#include "tools/game_data/checks/check_game_data.h"
#include "tools/game_data/sources/load_game_data.h"

int main(int argc, char** argv) {
  using namespace Zendra::Vantorra::Authoring;

  std::string source;
  std::string output;
  bool balance = false;
  int seed = 1;
  CLI::App app("Expands and checks the game's data.");
  app.add_option("source", source, "The folder of the authors' files")->required()->check(CLI::ExistingDirectory);
  app.add_option("-o,--output", output, "Write the server's records to this folder");
  app.add_flag("--balance", balance, "Simulate the game and print how it went");
  app.add_option("--seed", seed, "The seed of the simulated campaign");
  CLI11_PARSE(app, argc, argv);

  try {
    const GameData data = LoadGameData(source);
    const std::vector<std::string> findings = CheckGameData(data);
    for (const std::string& finding : findings) fmt::print(stderr, "error: {}\n", finding);
    // A single finding prevents both the writing and the simulation, so the output folder keeps
    // what it had.
    if (!findings.empty()) return EXIT_FAILURE;

    if (!output.empty()) WriteRecords(data, output);
    if (balance) fmt::print("{}", BalanceReport(data, seed));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
