/*
 * Finds entries in the level table; the highest level is read from its end, which relies on the
 * ascending order.
 */
#include "rules/players/player_profile.h"

#include "commons/collections/lists.h"

namespace Zendra::Vantorra {

const PlayerLevel& PlayerLevelingConfig::GetLevel(int level) const {
  return Single(Levels, [&](const PlayerLevel& entry) { return entry.Level == level; });
}

int PlayerLevelingConfig::GetMaxLevel() const {
  // back() on an empty vector is undefined, so an empty table is refused first.
  if (Levels.empty()) throw InvalidOperationException("No player levels are configured.");
  return Levels.back().Level;
}

}  // namespace Zendra::Vantorra
