/*
 * Runs the four groups of checks over the loaded records and returns the broken rules as lines, in
 * the order in which the checks ran. One Findings object goes through all the groups, so a value
 * seen in one is still known in the next.
 */
#include "tools/game_data/checks/check_game_data.h"

#include <cctype>

#include "commons/guards.h"
#include "tools/game_data/checks/findings.h"

namespace Zendra::Vantorra::Authoring {

// Kind, field and value form one key, for example merchant/id/gold. The first record to bring a
// key passes; later ones are reported, under their own place.
void Findings::RequireUnique(std::string_view kind, std::string_view field, const std::string& value) {
  const bool isNew = _seen.insert(fmt::format("{}/{}/{}", kind, field, value)).second;
  Require(isNew, "another {} has the {} '{}'", kind, field, value);
}

void Findings::RequireId(std::string_view kind, const std::string& id) {
  // Takes an unsigned char because std::isalnum is undefined for the negative values that a plain
  // char may hold.
  const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
  Require(!id.empty() && std::ranges::all_of(id, isPlain), "an id is made of letters, digits, _ and -");
  RequireUnique(kind, "id", id);
}

const Resource* Findings::RequireResource(std::string_view field, const std::string& id) {
  const Resource* resource = FindRecord(_data.Resources, id);
  Require(resource, "{} names the unknown resource '{}'", field, id);
  return resource;
}

// Also claims the table for its caller: a second call for the same table adds a finding.
const std::vector<LootTableItem>& Findings::RequireLoot(const std::string& lootTableId) {
  RequireUnique("loot table", "id", lootTableId);
  const LootTable& table = Deref(FindRecord(_data.LootTables, lootTableId), "lootTableId");
  for (const LootTableItem& item : table.Items) RequireResource("the loot", item.ResourceId);
  return table.Items;
}

// No window means no condition to check. Once a dungeon is named, the date is optional.
void Findings::RequireWindow(const std::optional<UnlockRequirement>& window) {
  if (!window) return;
  if (window->DungeonPlayed.empty()) {
    Require(window->DateTimeMustHavePassed.has_value(), "Requirement needs a dungeon or a date to open by");
  } else {
    Require(FindRecord(_data.Dungeons, window->DungeonPlayed), "Requirement names the unknown dungeon '{}'",
            window->DungeonPlayed);
  }
}

std::vector<std::string> CheckGameData(const GameData& data) {
  Findings findings(data);
  CheckCharacters(data, findings);
  CheckWorld(data, findings);
  CheckEconomy(data, findings);
  CheckConfigs(data, findings);
  return findings.Lines();
}

}  // namespace Zendra::Vantorra::Authoring
