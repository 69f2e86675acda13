/*
 * Gathers what an island's dungeons offer: the dungeons themselves, the loot table behind one, the
 * token item in that table and the text for the amount the next win can bring. The lookups answer
 * with an empty string or nullopt when something is absent, and FindTokenItem accepts the empty id
 * that LootTableIdOf may return.
 */
#include "screens/events/event_dungeons.h"

#include <fmt/format.h>

#include <cstdint>

#include "rules/world/island.h"
#include "screens/labyrinth/labyrinth_service.h"
#include "screens/level_select/chapters.h"
#include "services/dungeons/dungeon_service.h"
#include "services/shops/loot_table_service.h"

namespace Zendra::Vantorra::Game::Screens {

std::vector<std::shared_ptr<DungeonModel>> GetEventDungeons(const Island& island, DungeonService& dungeonService) {
  std::vector<std::shared_ptr<DungeonModel>> dungeons;
  // The result keeps the order of the chapters, and within a chapter that of GetRange.
  for (const auto& chapter : CutIntoChapters(island)) {
    for (const auto& dungeon : dungeonService.GetRange(chapter)) {
      if (dungeon->HasBlueprint()) dungeons.push_back(dungeon);
    }
  }
  return dungeons;
}

std::string LootTableIdOf(const Dungeon& dungeon) {
  return dungeon.Rewards && dungeon.Rewards->LootTable ? dungeon.Rewards->LootTable->LootTableId : std::string();
}

std::optional<LootTableItem> FindTokenItem(const std::string& lootTableId, const LootTableService& lootTableService) {
  const auto table = lootTableId.empty() ? nullptr : lootTableService.Get(lootTableId);
  if (!table) return std::nullopt;
  for (const LootTableItem& item : table->Items) {
    for (const std::string& filter : ILabyrinthService::LootTableItemFilter()) {
      // A filter matches anywhere in the id. Items form the outer loop, so the first match in
      // table order wins, whatever the order of the filters.
      if (item.ResourceId.find(filter) != std::string::npos) return item;
    }
  }
  return std::nullopt;
}

// A sure 2 to 5 and an unsure 1 give a least of 2 and a most of 4 + 1, so "x2-5"; a sure 3 to 3
// alone gives "x3". If no item counts, the text is "x0".
std::string NextWinText(const LootTable& table, const std::string& resourceId, bool isWon) {
  std::int64_t least = 0, most = 0;
  for (const LootTableItem& item : table.Items) {
    // After a win, items that can be claimed once no longer count.
    if (item.ResourceId != resourceId || (isWon && item.ClaimableOnlyOnce)) continue;
    const bool isSure = item.DropBehaviour == LootTables::Behaviour::Chance && item.DropValue >= 100;
    if (isSure) least += item.MinAmount;
    // The upper bound of a roll is never reached, unless it is also the lower one.
    most += item.MaxAmount > item.MinAmount ? item.MaxAmount - 1 : item.MinAmount;
  }
  return least == most ? fmt::format("x{}", most) : fmt::format("x{}-{}", least, most);
}

}  // namespace Zendra::Vantorra::Game::Screens
