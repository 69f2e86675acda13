#include "screens/events/event_dungeons.h"

#include "rules/world/island.h"
#include "screens/labyrinth/labyrinth_service.h"
#include "screens/level_select/chapters.h"
#include "services/dungeons/dungeon_service.h"
#include "services/shops/loot_table_service.h"

namespace Zendra::Vantorra::Game::Screens {

std::vector<std::shared_ptr<DungeonModel>> GetEventDungeons(const Island& island, DungeonService& dungeonService) {
  std::vector<std::shared_ptr<DungeonModel>> dungeons;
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
      if (item.ResourceId.find(filter) != std::string::npos) return item;
    }
  }
  return std::nullopt;
}

}  // namespace Zendra::Vantorra::Game::Screens
