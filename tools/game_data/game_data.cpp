/*
 * Makes the ids of characters and abilities from their asset ids, and writes the tables of
 * GameData as JSON, one file for each resource.
 */
#include "tools/game_data/game_data.h"

#include "commons/json/json.h"
#include "commons/system/files.h"

namespace Zendra::Vantorra::Authoring {

Guid CharacterId(std::string_view assetId) { return AsGuid(fmt::format("character:{}", assetId)); }

Guid AbilityId(std::string_view assetId, std::string_view abilityName) {
  return AsGuid(fmt::format("ability:{}/{}", assetId, abilityName));
}

// The pointers lead into Characters, so adding to or reordering that vector makes them stale.
std::vector<const Character*> GameData::Heroes() const {
  std::vector<const Character*> heroes;
  for (const Character& character : Characters) {
    if (character.HeroAttributes) heroes.push_back(&character);
  }
  return heroes;
}

void WriteRecords(const GameData& data, const std::filesystem::path& folder) {
  // The resource is the file's name without .json; it can differ from the member's, as
  // islands_requirements does from Requirements.
  const auto write = [&](const std::string& resource, const auto& records) {
    WriteFileAtomically(folder / (resource + ".json"), ToJsonText(records));
  };
  write("abilities", data.Abilities);
  write("characters", data.Characters);
  write("islands", data.Islands);
  write("islands_requirements", data.Requirements);
  write("dungeons", data.Dungeons);
  write("gachas", data.Gachas);
  write("loottables", data.LootTables);
  write("resources", data.Resources);
  write("merchants", data.Merchants);
  write("configs", data.Configs);
}

}  // namespace Zendra::Vantorra::Authoring
