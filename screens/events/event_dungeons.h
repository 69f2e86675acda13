#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/namespaces.h"
#include "rules/loot/loot_table.h"

namespace Zendra::Vantorra {
struct Dungeon;
struct Island;
}  // namespace Zendra::Vantorra

namespace Zendra::Vantorra::Game {
class DungeonModel;
class DungeonService;
class LootTableService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// Those of all the island's chapters, in order.
std::vector<std::shared_ptr<DungeonModel>> GetEventDungeons(const Island& island, DungeonService& dungeonService);

/// Empty for a dungeon without loot.
std::string LootTableIdOf(const Dungeon& dungeon);

/// The table's first item that is a hero token.
std::optional<LootTableItem> FindTokenItem(const std::string& lootTableId, const LootTableService& lootTableService);

}  // namespace Zendra::Vantorra::Game::Screens
