#pragma once

#include <filesystem>
#include <string>

#include "foundation/namespaces.h"

/// Long trials of the whole game. Each prints its figures, and reports what it finds as failures of the running test.
namespace Zendra::Vantorra::Game::Stress {

struct Options {
  int Seed = 1;
  /// Of inputs, kills, battles or slow peers.
  int Count = 0;
  /// Narrows a trial to the cases whose names contain it.
  std::string Only;
};

void TryRandomInput(const Options& options);
void TryNetworkFaults(const Options& options);
void TryDamagedFiles(const Options& options);
void TryKills(const Options& options);
void PlayTheCampaign(const Options& options);
void MeasureMemory(const Options& options);
/// Times a player's calls while slow peers hold many connections to the server.
void TrySlowPeers(const Options& options);
/// Times a player's calls while peers send the heaviest valid bodies, and reports the server's peak memory.
void TryHeavyBodies(const Options& options);

/// The other process of `TryKills`: it plays, spends, and prints its progress after every change.
void SpendUntilKilled(const std::filesystem::path& dataRoot, int seed);

}  // namespace Zendra::Vantorra::Game::Stress
