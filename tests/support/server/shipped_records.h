#pragma once

#include <string>
#include <vector>

#include "rules/characters/character.h"
#include "rules/loot/loot_table.h"
#include "rules/requirements/requirements.h"
#include "rules/world/dungeon.h"
#include "rules/world/island.h"

namespace Zendra::Vantorra::Server {

/// The records that the server hands out, as the build expands them from the content. A test about the content in
/// general reads its figures here, so that it follows the heroes and dungeons that are added.
struct ShippedRecords {
  std::vector<Character> Characters;
  std::vector<Island> Islands;
  std::vector<Dungeon> Dungeons;
  std::vector<EntryRequirements> Requirements;
  std::vector<LootTable> LootTables;

  /// In the order of their files.
  std::vector<const Character*> Heroes() const;
  /// The campaign's islands and then the events, each with its dungeons in order; the tutorial's are left out.
  std::vector<const Island*> PlayedIslands() const;
  const Dungeon& DungeonOf(const std::string& id) const;
  /// What a dungeon asks of a team beyond power, if anything.
  const EntryRequirements* RequirementsOf(const Dungeon& dungeon) const;
  /// The gold of a dungeon's first win: its reward, and what its loot pays once, in fixed amounts.
  int FirstWinGold(const std::string& dungeonId, const std::string& goldId) const;
};

const ShippedRecords& Shipped();

}  // namespace Zendra::Vantorra::Server
