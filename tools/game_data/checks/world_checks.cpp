/*
 * Checks requirements, islands and the dungeons on them, and hands the result of each test to a
 * shared Findings. CheckWorld drives it: first the requirements on their own, then each island
 * and, within it, its dungeons. It names the file and record with findings.In before it checks
 * them, so a new check belongs after that call. A requirement that an event's dungeon uses is
 * looked at again, as a team.
 */
#include "rules/characters/character_tags.h"
#include "rules/combatants/combatant.h"
#include "tools/game_data/checks/findings.h"

namespace Zendra::Vantorra::Authoring {
namespace {

/// Six chapters of ten.
constexpr std::size_t MaxDungeonsOnIsland = 60;
/// The stage has this many places for enemies.
constexpr std::size_t MaxEnemiesInWave = 4;

// The client wants every listed colour present and every listed race, role or tag met; the server takes any of them.
void CheckRequirements(const GameData& data, const EntryRequirements& rule, Findings& findings) {
  findings.RequireId("requirement", rule.Id);
  findings.Require(rule.HeroColors.empty(), "client and server disagree on HeroColors");
  // With one entry, "every" and "any" ask the same, so a list of one passes and a list of two does
  // not.
  findings.Require(rule.HeroRaces.size() <= 1 && rule.HeroRoles.size() <= 1 &&
                       rule.AnyRequiredTagsForAllHeroes.size() <= 1 && rule.AnyRequiredTagsForAnyHero.size() <= 1 &&
                       rule.AllRequiredTagsForAnyHero.size() <= 1,
                   "client and server disagree on lists of races, roles or tags, but for AllRequiredTagsForAllHeroes");
  findings.Require(rule.DungeonPlayed.empty() || FindRecord(data.Dungeons, rule.DungeonPlayed),
                   "DungeonPlayed names the unknown dungeon '{}'", rule.DungeonPlayed);
  for (const auto& tags : {rule.AllRequiredTagsForAllHeroes, rule.AllRequiredTagsForAnyHero,
                           rule.AnyRequiredTagsForAllHeroes, rule.AnyRequiredTagsForAnyHero}) {
    for (const std::string& tag : tags) {
      // Heroes() leaves out characters without HeroAttributes, so a tag that only such characters
      // carry is reported.
      findings.Require(std::ranges::any_of(data.Heroes(), [&](const Character* hero) { return HasTag(*hero, tag); }),
                       "no hero has the tag '{}'", tag);
    }
  }
}

// The event screen fields everyone who carries a required tag, once for each such tag.
void CheckEventTeam(const GameData& data, const EntryRequirements& rule, Findings& findings) {
  std::size_t places = 0;
  for (const std::string& tag : rule.AllRequiredTagsForAllHeroes) {
    for (const Character& character : data.Characters) {
      if (!HasTag(character, tag)) continue;
      // Counts pairs of character and tag, not characters: two heroes who both carry two required
      // tags fill 4 places, and three fill 6.
      ++places;
      // A character with one of two required tags is fielded too, yet fails the rule.
      findings.Require(character.HeroAttributes && HasAllTags(character, rule.AllRequiredTagsForAllHeroes),
                       "{} has the tag '{}' but cannot enter", character.AssetId, tag);
    }
  }
  findings.Require(places >= 1 && places <= PlayerTeam::MaxSize,
                   "an event's AllRequiredTagsForAllHeroes must match 1 to 4 characters, not {}", places);
}

/// What the player reads of a dungeon's name, less the number that the campaign's carry: "Old Mill" of "3. Old Mill".
std::string ReadName(const std::string& name) {
  // The index is also the count of leading digits: 1 for "3. Old Mill", where ". " follows and the
  // name is read from index 3. Names without a leading digit, or of digits alone, stay whole.
  const auto digits = name.find_first_not_of("0123456789");
  return digits > 0 && digits != std::string::npos && name.compare(digits, 2, ". ") == 0 ? name.substr(digits + 2)
                                                                                         : name;
}

void CheckDungeon(const GameData& data, const Island& island, const Dungeon& dungeon, Findings& findings) {
  findings.RequireId("dungeon", dungeon.Id);
  findings.RequireUnique("dungeon", "Name", ReadName(dungeon.Name));
  findings.Require(dungeon.Cost->ResourceAmount >= 0, "Energy is negative");
  findings.Require(!dungeon.Waves->empty(), "Waves is empty");
  for (const Wave& wave : *dungeon.Waves) {
    findings.Require(!wave.AssetId.empty(), "Scene is missing");
    findings.Require(wave.Enemies.size() <= MaxEnemiesInWave, "a wave holds at most {} enemies", MaxEnemiesInWave);
  }

  const auto& loot = findings.RequireLoot(dungeon.Rewards->LootTable->LootTableId);
  const std::string& ruleId = dungeon.Requirements->EntryRequirementsId;
  // Null for an unknown id. That is reported and the checks go on, hence the test of the rule
  // before the team is checked.
  const EntryRequirements* rule = FindRecord(data.Requirements, ruleId);
  findings.Require(rule, "Requires names the unknown requirement '{}'", ruleId);
  if (island.Type == IslandType::Event) {
    findings.Require(std::ranges::any_of(loot, [](auto& item) { return item.ResourceId.starts_with(TokenPrefix); }),
                     "an event's Loot needs a token");
    if (rule) CheckEventTeam(data, *rule, findings);
  }
}

/// False when the dungeons that it waits for, one after the other, lead round in a circle.
bool CanBeReached(const GameData& data, const Dungeon* dungeon) {
  // A chain without a repeat visits each dungeon at most once, so as many steps as there are
  // dungeons lead past its end. Of 3 dungeons, A waiting for B, B for C and C for none reach null
  // at step 3; A and B waiting for each other still give a dungeon then. An id that no dungeon has
  // also ends the chain.
  for (std::size_t step = 0; dungeon && step < data.Dungeons.size(); ++step) {
    dungeon = FindRecord(data.Dungeons, dungeon->Requirements->DungeonPlayed);
  }
  return !dungeon;
}

}  // namespace

void CheckWorld(const GameData& data, Findings& findings) {
  for (const EntryRequirements& rule : data.Requirements) {
    findings.In("requirements.json", rule.Id);
    CheckRequirements(data, rule, findings);
  }
  for (const Island& island : data.Islands) {
    // Files needs an entry for each island, since at throws when the key is absent.
    findings.In(data.Files.at(island.Id), island.Id);
    findings.RequireId("island", island.Id);
    findings.Require(!island.AssetsId.empty(), "AssetsId is missing");
    findings.RequireWindow(island.Requirement);
    // Guards the read of the first id below: an empty list is reported and goes no further.
    if (findings.Require(!island.MapNodeIds.empty() && island.MapNodeIds.size() <= MaxDungeonsOnIsland,
                         "an island has 1 to {} dungeons", MaxDungeonsOnIsland)) {
      findings.Require(CanBeReached(data, FindRecord(data.Dungeons, island.MapNodeIds[0])),
                       "Requirement waits for a dungeon that can never be played");
    }
    for (const std::string& id : island.MapNodeIds) {
      findings.In(data.Files.at(island.Id), id);
      CheckDungeon(data, island, *FindRecord(data.Dungeons, id), findings);
    }
  }
}

}  // namespace Zendra::Vantorra::Authoring
