/*
 * Loads the game's default content records from JSON and answers questions about them. Shipped
 * reads the files once and shares the result; the lookups return pointers or references into its
 * vectors, so these stay valid only as long as the records are neither moved nor changed.
 */
#include "tests/support/server/shipped_records.h"

#include <algorithm>

#include "commons/json/json.h"
#include "commons/system/files.h"
#include "local_server/local_server.h"

namespace Zendra::Vantorra::Server {

namespace {

template <class T>
std::vector<T> Read(const std::string& name) {
  return FromJsonText<std::vector<T>>(ReadFile(DefaultContentFolder() / "records" / (name + ".json")));
}

template <class T>
const T* FindById(const std::vector<T>& records, const std::string& id) {
  const auto found = std::ranges::find(records, id, &T::Id);
  // Null for an unknown id; the callers decide whether that is an error.
  return found == records.end() ? nullptr : &*found;
}

}  // namespace

std::vector<const Character*> ShippedRecords::Heroes() const {
  std::vector<const Character*> heroes;
  for (const Character& character : Characters) {
    // A character counts as a hero when it has hero attributes.
    if (character.HeroAttributes) heroes.push_back(&character);
  }
  return heroes;
}

std::vector<const Island*> ShippedRecords::PlayedIslands() const {
  std::vector<const Island*> islands;
  // The outer loop puts all regular islands before the event ones, each group in the order of the
  // records. Other types are left out.
  for (const IslandType type : {IslandType::Regular, IslandType::Event}) {
    for (const Island& island : Islands) {
      // The tutorial's battles are scripted, and its island is no destination.
      if (island.Type == type && island.Id.find("FTUE") == std::string::npos) islands.push_back(&island);
    }
  }
  return islands;
}

const Dungeon& ShippedRecords::DungeonOf(const std::string& id) const {
  const Dungeon* dungeon = FindById(Dungeons, id);
  // An unknown dungeon throws, so callers need no null check.
  if (!dungeon) throw std::out_of_range("No dungeon " + id);
  return *dungeon;
}

// Null means no requirements, an empty id or an id without a record; the caller cannot tell these
// apart.
const EntryRequirements* ShippedRecords::RequirementsOf(const Dungeon& dungeon) const {
  if (!dungeon.Requirements || dungeon.Requirements->EntryRequirementsId.empty()) return nullptr;
  return FindById(Requirements, dungeon.Requirements->EntryRequirementsId);
}

int ShippedRecords::FirstWinGold(const std::string& dungeonId, const std::string& goldId) const {
  const DungeonRewards& rewards = DungeonOf(dungeonId).Rewards.value();
  int gold = rewards.SoftCurrencyAmount;
  const LootTable* loot = rewards.LootTable ? FindById(LootTables, rewards.LootTable->LootTableId) : nullptr;
  // Without a loot table the loop runs over an empty list, and only the base amount remains.
  for (const LootTableItem& item : loot ? loot->Items : std::vector<LootTableItem>()) {
    // With a base of 100, a one-time gold item of 50 and a repeatable one of 30, the result is
    // 150.
    if (item.ResourceId == goldId && item.ClaimableOnlyOnce) gold += item.MinAmount;
  }
  return gold;
}

const ShippedRecords& Shipped() {
  // Filled by position, so the order must match the members of ShippedRecords. The first call
  // loads the files, and the language makes that happen once even with several threads.
  static const ShippedRecords records{Read<Character>("characters"), Read<Island>("islands"), Read<Dungeon>("dungeons"),
                                      Read<EntryRequirements>("islands_requirements"), Read<LootTable>("loottables")};
  return records;
}

}  // namespace Zendra::Vantorra::Server
