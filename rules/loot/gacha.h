/*
 * Describes a gacha: a loot table rolled for a cost, optionally behind an unlock requirement.
 */
#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>

#include "commons/repositories/repository_item.h"
#include "rules/loot/loot_table.h"
#include "rules/requirements/requirements.h"

namespace Zendra::Vantorra {

struct Gacha : RepositoryItemBase<std::string> {
  std::string Name;
  std::string LootTableId;
  std::optional<UnlockRequirement> Requirement;
  // Optional in the data, but GachaRoller::Roll verifies that it is set.
  std::optional<RollCost> Cost;
};
BOOST_DESCRIBE_STRUCT(Gacha, (RepositoryItemBase<std::string>), (Name, LootTableId, Requirement, Cost))

}  // namespace Zendra::Vantorra
