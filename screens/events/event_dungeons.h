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

/// What the next win pays of one resource, as "x5", or "x2-6" where a roll decides: the first win adds the lines that
/// are paid once, and a line that may not drop adds only to the upper end.
std::string NextWinText(const LootTable& table, const std::string& resourceId, bool isWon);

}  // namespace Zendra::Vantorra::Game::Screens
