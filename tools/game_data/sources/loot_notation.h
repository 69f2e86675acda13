#pragma once

#include <string>
#include <vector>

#include "rules/loot/loot_table.h"

namespace Zendra::Vantorra::Authoring {

/// Reads lines such as "3-5 XpPotion", "10 token_vexa, 40%, pity 5, once" and "5 token_dorvik, weight 20".
/// A range includes both of its ends.
LootTable ReadLootTable(const std::string& id, const std::string& name, const std::vector<std::string>& lines);

}  // namespace Zendra::Vantorra::Authoring
