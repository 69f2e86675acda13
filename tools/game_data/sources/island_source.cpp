/*
 * Expands an authored island into the island, its dungeons with their waves, and a loot table for
 * each dungeon. AddIsland walks the dungeons in file order, lets AddDungeon build each record, and
 * then links it to its neighbour or to the island's own requirement. ReadEnemy resolves enemies
 * against the characters in `data`, so those must have been added earlier. A dungeon's id ties the
 * records together: it also names the loot table and goes into the wave ids.
 */
#include "tools/game_data/sources/island_source.h"

#include "commons/enums.h"
#include "commons/text.h"
#include "tools/game_data/data_error.h"
#include "tools/game_data/sources/loot_notation.h"
#include "tools/game_data/sources/strict_json.h"

namespace Zendra::Vantorra::Authoring {

struct DungeonSource {
  // Without an id, the dungeon is named after its island and its position.
  std::optional<std::string> Id;
  std::string Name;
  std::string Scene;
  int Level = 1;
  int Power = 0;
  /// The server enforces a dungeon's own conditions only when it names a record, so there is one that asks nothing.
  std::string Requires = "open";
  // Each line is one wave, with its enemies separated by commas, as in "Goblin, Goblin:Red".
  std::vector<std::string> Waves;
  int Energy = 0;
  int Gold = 0;
  int Experience = 0;
  std::vector<std::string> Loot;
};
BOOST_DESCRIBE_STRUCT(DungeonSource, (),
                      (Id, Name, Scene, Level, Power, Requires, Waves, Energy, Gold, Experience, Loot))

struct IslandSource {
  std::string Id;
  std::string Name;
  std::string Description;
  std::string AssetsId;
  IslandType Type = IslandType::Regular;
  std::optional<UnlockRequirement> Requirement;
  /// Whether each dungeon needs the one before it.
  bool InOrder = true;
  std::vector<DungeonSource> Dungeons;
};
BOOST_DESCRIBE_STRUCT(IslandSource, (), (Id, Name, Description, AssetsId, Type, Requirement, InOrder, Dungeons))

namespace {

/// Reads "Goblin" or "Goblin:Red".
Enemy ReadEnemy(const GameData& data, std::string_view text, int level) {
  const std::vector<std::string> parts = Split(Trim(text), ':');
  const Character* character = FindRecord(data.Characters, CharacterId(parts[0]));
  // Tested before the general case, so that naming a hero gets a more helpful message than a mere
  // unknown name.
  if (character && character->HeroAttributes && parts.size() <= 2) {
    throw DataException(
        "'{}' is not an enemy but a hero; an enemy of its own can wear the hero's figure (docs/extending.md)",
        Trim(text));
  }
  if (!character || !character->NpcAttributes || parts.size() > 2) {
    throw DataException("'{}' is not an enemy", Trim(text));
  }
  // The level is the dungeon's, so all enemies of a dungeon share it. Color is set only when a
  // second part is written.
  Enemy enemy{.NpcId = character->Id, .NpcLevel = level};
  if (parts.size() == 2) enemy.Color = ParseEnum<CharacterColor>(parts[1]);
  return enemy;
}

std::vector<Wave> ReadWaves(const GameData& data, const std::string& dungeonId, const DungeonSource& source) {
  std::vector<Wave> waves;
  for (int index = 0; const std::string& line : source.Waves) {
    Wave& wave = waves.emplace_back();
    // Derived from the dungeon and the position, counted from 0, so repeated runs give equal ids.
    // Inserting a wave shifts the ids of those after it.
    wave.Id = AsGuid(fmt::format("wave:{}/{}", dungeonId, index));
    wave.Index = index++;
    wave.AssetId = source.Scene;
    for (const std::string& enemy : Split(line, ',')) wave.Enemies.push_back(ReadEnemy(data, enemy, source.Level));
  }
  return waves;
}

Dungeon& AddDungeon(GameData& data, const std::string& id, const DungeonSource& source) {
  Dungeon& dungeon = data.Dungeons.emplace_back();
  dungeon.Id = id;
  dungeon.Name = source.Name;
  // Always set here, which is why AddIsland may later reach through `Requirements` without a
  // check.
  dungeon.Requirements = {.MinimumTeamPower = FixedPoint(source.Power), .EntryRequirementsId = source.Requires};
  dungeon.Cost = {EnergyId, source.Energy};
  // The reward refers to the loot table by the dungeon's id, so the table added below must carry
  // the same one.
  dungeon.Rewards = {source.Gold, source.Experience, DungeonLootTable{id}};
  dungeon.Waves = Within("Waves", [&] { return ReadWaves(data, id, source); });
  data.LootTables.push_back(Within("Loot", [&] { return ReadLootTable(id, source.Name, source.Loot); }));
  return dungeon;
}

}  // namespace

void AddIsland(GameData& data, const Json& json) {
  const auto source = ReadStrictly<IslandSource>(json);
  Island& island = data.Islands.emplace_back();
  island.Id = source.Id;
  island.Name = source.Name;
  island.Description = source.Description;
  island.AssetsId = source.AssetsId;
  island.Type = source.Type;
  island.Requirement = source.Requirement;

  for (const DungeonSource& dungeonSource : source.Dungeons) {
    // The number counts all earlier dungeons, including those with an id of their own: the third
    // dungeon of "forest" is "forest_03" in any case. Moving a dungeon that has no id therefore
    // renames it.
    const std::string id = dungeonSource.Id.value_or(fmt::format("{}_{:02}", island.Id, island.MapNodeIds.size() + 1));
    Within(id, [&] {
      Dungeon& dungeon = AddDungeon(data, id, dungeonSource);
      dungeon.IslandId = island.Id;
      if (source.InOrder && !island.MapNodeIds.empty()) {
        // Looked up only after AddDungeon has appended, since growing the list may move the
        // records. The previous dungeon was added by the last pass, so it is found.
        Dungeon& previous = *FindRecord(data.Dungeons, island.MapNodeIds.back());
        dungeon.Requirements->DungeonPlayed = previous.Id;
        dungeon.AdjacentNodeIds.push_back(previous.Id);
        previous.AdjacentNodeIds.push_back(id);
      } else if (island.Requirement) {
        // The map's pins look only at the dungeon, so it repeats what opens its island.
        dungeon.Requirements->DungeonPlayed = island.Requirement->DungeonPlayed;
      }
    });
    // Comes after the linking, which relies on back() still being the previous dungeon.
    island.MapNodeIds.push_back(id);
  }
}

}  // namespace Zendra::Vantorra::Authoring
