#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/ftue/ftue_steps.h"

namespace Zendra::Vantorra::Game::Tutorial {

/// What the rest of the content offers to the tutorial.
struct KnownNames {
  /// Those of templates, and of hero tiles. The tags that a battle sets are worked out from the step.
  std::set<std::string> Tags;
  std::set<Guid> Characters;
  /// Each ability's character.
  std::map<Guid, Guid> Abilities;
  /// Each dungeon's island.
  std::map<std::string, std::string> Dungeons;
};

/// Plays the step through on paper, as after a restart, and lists whatever would stop it.
std::vector<std::string> FindFaults(const FtueStep& step, const KnownNames& known);

}  // namespace Zendra::Vantorra::Game::Tutorial
