/*
 * Gives each kind of blueprint its own JSON-backed repository that can also be used through the
 * writable interface. The shared template supplies all behaviour by inheritance, and the id type
 * follows from the blueprint's own Id member. Each class repeats the using declaration because C++
 * does not inherit a base's constructors without one.
 */
#pragma once

#include "commons/repositories/json_repository.h"
#include "rules/blueprint_repositories.h"

namespace Zendra::Vantorra {

/// One kind of blueprint in a JSON file.
template <class TItem, class TId = decltype(TItem::Id)>
class JsonWritableBlueprintRepository : public JsonBlueprintRepositoryBase<TItem, TId>,
                                        public IWritableBlueprintRepository<TItem> {
 public:
  using JsonBlueprintRepositoryBase<TItem, TId>::JsonBlueprintRepositoryBase;
};

// Classes rather than aliases, because a repository's class name is the default name of its file.

class JsonAbilityRepository : public JsonWritableBlueprintRepository<Ability> {
  using JsonWritableBlueprintRepository::JsonWritableBlueprintRepository;
};

class JsonCharacterRepository : public JsonWritableBlueprintRepository<Character> {
  using JsonWritableBlueprintRepository::JsonWritableBlueprintRepository;
};

// The class name, doubled Node included, is also the default file name, so renaming the class
// changes which file it uses by default.
class JsonChestNodeNodeRepository : public JsonWritableBlueprintRepository<ChestNode> {
  using JsonWritableBlueprintRepository::JsonWritableBlueprintRepository;
};

class JsonDungeonRepository : public JsonWritableBlueprintRepository<Dungeon> {
  using JsonWritableBlueprintRepository::JsonWritableBlueprintRepository;
};

class JsonEntryRequirementsRepository : public JsonWritableBlueprintRepository<EntryRequirements> {
  using JsonWritableBlueprintRepository::JsonWritableBlueprintRepository;
};

// Gacha::LootTableId has to name a table in the loot table repository, since GachaRoller passes it
// on for that lookup.
class JsonGachaRepository : public JsonWritableBlueprintRepository<Gacha> {
  using JsonWritableBlueprintRepository::JsonWritableBlueprintRepository;
};

class JsonGateNodeRepository : public JsonWritableBlueprintRepository<GateNode> {
  using JsonWritableBlueprintRepository::JsonWritableBlueprintRepository;
};

class JsonIslandRepository : public JsonWritableBlueprintRepository<Island> {
  using JsonWritableBlueprintRepository::JsonWritableBlueprintRepository;
};

// Nested items are part of their LootTable, so changing one means writing the whole table.
class JsonLootTableRepository : public JsonWritableBlueprintRepository<LootTable> {
  using JsonWritableBlueprintRepository::JsonWritableBlueprintRepository;
};

class JsonMerchantRepository : public JsonWritableBlueprintRepository<Merchant> {
  using JsonWritableBlueprintRepository::JsonWritableBlueprintRepository;
};

// Holds resource blueprints only; a player's amounts are PlayerResource records.
class JsonResourceRepository : public JsonWritableBlueprintRepository<Resource> {
  using JsonWritableBlueprintRepository::JsonWritableBlueprintRepository;
};

}  // namespace Zendra::Vantorra
