/*
 * Gives each kind of rules data two repository names, one for code that only reads blueprints and
 * one that adds the general repository interface. They are aliases, not new types, so two names
 * for the same template arguments are interchangeable and can't be told apart by overloads. The
 * writable names take their id type from the item's Id member, which requires the item to be a
 * complete type here; forward declarations in place of the includes would not do.
 */
#pragma once

#include <string>

#include "commons/repositories/repository.h"
#include "rules/characters/ability.h"
#include "rules/characters/character.h"
#include "rules/economy/resource.h"
#include "rules/loot/gacha.h"
#include "rules/loot/loot_table.h"
#include "rules/merchants/merchant.h"
#include "rules/requirements/requirements.h"
#include "rules/world/dungeon.h"
#include "rules/world/island.h"
#include "rules/world/map_node.h"

namespace Zendra::Vantorra {

using IReadOnlyAbilityRepository = IBlueprintRepository<Ability>;
using IReadOnlyCharacterRepository = IBlueprintRepository<Character>;
using IReadOnlyChestNodeRepository = IBlueprintRepository<ChestNode, std::string>;
using IReadOnlyDungeonRepository = IBlueprintRepository<Dungeon, std::string>;
using IReadOnlyEntryRequirementsRepository = IBlueprintRepository<EntryRequirements, std::string>;
using IReadOnlyGachaRepository = IBlueprintRepository<Gacha, std::string>;
using IReadOnlyGateRepository = IBlueprintRepository<GateNode, std::string>;
using IReadOnlyIslandRepository = IBlueprintRepository<Island, std::string>;
using IReadOnlyLootTableRepository = IBlueprintRepository<LootTable, std::string>;
using IReadOnlyMerchantRepository = IBlueprintRepository<Merchant, std::string>;
using IReadOnlyResourceRepository = IBlueprintRepository<Resource, std::string>;

// Adds no members and only joins the two interfaces. The bases are virtual so that an
// implementation reaching the same interface by another virtual path holds it once and converts to
// it without ambiguity. A writable repository can be passed as the read-only one only if both have
// the same id type: IDungeonRepository converts to IReadOnlyDungeonRepository when Dungeon::Id is
// declared as std::string.
template <class TItem, class TId = decltype(TItem::Id)>
class IWritableBlueprintRepository : public virtual IBlueprintRepository<TItem, TId>,
                                     public virtual IRepository<TItem, TId> {};

using IAbilityRepository = IWritableBlueprintRepository<Ability>;
using ICharacterRepository = IWritableBlueprintRepository<Character>;
using IChestNodeRepository = IWritableBlueprintRepository<ChestNode>;
using IDungeonRepository = IWritableBlueprintRepository<Dungeon>;
using IEntryRequirementsRepository = IWritableBlueprintRepository<EntryRequirements>;
using IGachaRepository = IWritableBlueprintRepository<Gacha>;
using IGateRepository = IWritableBlueprintRepository<GateNode>;
using IIslandRepository = IWritableBlueprintRepository<Island>;
using ILootTableRepository = IWritableBlueprintRepository<LootTable>;
using IMerchantRepository = IWritableBlueprintRepository<Merchant>;
using IResourceRepository = IWritableBlueprintRepository<Resource>;

}  // namespace Zendra::Vantorra
