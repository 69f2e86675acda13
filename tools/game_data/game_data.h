#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "commons/repositories/config.h"
#include "rules/characters/ability.h"
#include "rules/characters/character.h"
#include "rules/economy/resource.h"
#include "rules/loot/gacha.h"
#include "rules/loot/loot_table.h"
#include "rules/merchants/merchant.h"
#include "rules/requirements/requirements.h"
#include "rules/world/dungeon.h"
#include "rules/world/island.h"

namespace Zendra::Vantorra::Authoring {

// The ids that the client's code names.
inline constexpr const char* GoldId = "currency_soft";
inline constexpr const char* GemsId = "currency_hard";
inline constexpr const char* EnergyId = "energy_campaign";
inline constexpr const char* TokenPrefix = "token_";

Guid CharacterId(std::string_view assetId);
Guid AbilityId(std::string_view assetId, std::string_view abilityName);

/// Null when no record has the id.
template <class Records, class Id>
auto* FindRecord(Records& records, const Id& id) {
  const auto found = std::ranges::find_if(records, [&](const auto& record) { return record.Id == id; });
  return found == records.end() ? nullptr : &*found;
}

/// Every record that the server hands out, in the order in which it lists them.
struct GameData {
  std::vector<Ability> Abilities;
  std::vector<Character> Characters;
  std::vector<Island> Islands;
  std::vector<EntryRequirements> Requirements;
  std::vector<Dungeon> Dungeons;
  std::vector<Gacha> Gachas;
  std::vector<LootTable> LootTables;
  std::vector<Resource> Resources;
  std::vector<Merchant> Merchants;
  std::vector<ConfigItem> Configs;

  /// The file that defines a character (by asset id) or an island, for messages.
  std::map<std::string, std::string> Files;

  /// A missing item gives the record's defaults.
  template <IConfig T>
  T Config() const {
    const ConfigItem* item = FindRecord(Configs, std::string_view(T::ConfigKey));
    return item ? FromJson<T>(item->Value) : T{};
  }

  std::vector<const Character*> Heroes() const;
};

/// Writes one JSON array for each resource of the server.
void WriteRecords(const GameData& data, const std::filesystem::path& folder);

}  // namespace Zendra::Vantorra::Authoring
