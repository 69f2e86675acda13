/*
 * Works out the entry rules of a dungeon and answers single questions about them.
 * GetEntryRequirements merges the shared rules with the dungeon's own values; the predicates test
 * a hero, a character, a player or a team against such rules, and the tag functions tell which
 * required tags are met. LevelFulfilledFor and PowerFulfilledFor are overloaded, and the second
 * argument decides which minimum applies.
 */
#include "rules/requirements/entry_rules.h"

#include <initializer_list>

#include "commons/collections/lists.h"
#include "commons/guards.h"

namespace Zendra::Vantorra {

namespace {

// Keeps order and duplicates: the lists (a, b) and (b, c) give a, b, b, c.
TagList Concatenate(std::initializer_list<TagList> lists) {
  TagList tags;
  for (const TagList& list : lists) tags.insert(tags.end(), list.begin(), list.end());
  return tags;
}

}  // namespace

std::optional<EntryRequirements> GetEntryRequirements(IReadOnlyEntryRequirementsRepository& repository,
                                                      const Dungeon& dungeon) {
  const DungeonRequirements& own = *VerifyNotNull(dungeon.Requirements, "Requirements");
  // Without an id there are no entry rules, and the dungeon's own minimums below are not read
  // either.
  if (own.EntryRequirementsId.empty()) return std::nullopt;

  // This is a copy, so the overrides below do not change the repository's item.
  EntryRequirements requirements = *GetNonNull(repository, own.EntryRequirementsId);
  if (!own.DungeonPlayed.empty()) requirements.DungeonPlayed = own.DungeonPlayed;
  // Zero counts as not set. With a shared minimum of 10, an own value of 15 gives 15, 5 gives 5
  // and 0 leaves 10, so a dungeon can lower the shared minimum but not remove it.
  if (own.MinimumPlayerLevel > 0) requirements.MinimumPlayerLevel = own.MinimumPlayerLevel;
  if (own.MinimumTeamPower > FixedPoint::Zero) requirements.MinimumTeamPower = own.MinimumTeamPower;
  return requirements;
}

// The minimum is inclusive: a hero at exactly that level passes.
bool LevelFulfilledFor(const EntryRequirements& requirements, const PlayerCombatant& hero) {
  return hero.Level >= requirements.MinimumHeroLevel;
}

bool PowerFulfilledFor(const EntryRequirements& requirements, const PlayerCombatant& hero) {
  return hero.Power >= requirements.MinimumHeroPower;
}

bool StarsFulfilledFor(const EntryRequirements& requirements, const PlayerCombatant& hero) {
  return hero.Stars >= requirements.MinimumHeroStars;
}

bool ColorFulfilledFor(const EntryRequirements& requirements, const PlayerCombatant& hero) {
  // An empty list puts no limit on the color; the role and race checks below work alike.
  return requirements.HeroColors.empty() || Contains(requirements.HeroColors, hero.Color);
}

bool RoleFulfilledFor(const EntryRequirements& requirements, const Character& character) {
  return requirements.HeroRoles.empty() || Contains(requirements.HeroRoles, character.Hero().Role);
}

bool RaceFulfilledFor(const EntryRequirements& requirements, const Character& character) {
  return requirements.HeroRaces.empty() || Contains(requirements.HeroRaces, character.Race);
}

bool LevelFulfilledFor(const EntryRequirements& requirements, const PlayerProfile& player) {
  return player.Level >= requirements.MinimumPlayerLevel;
}

// Compares one value for the team as a whole, so a hero below the others is not refused here.
bool PowerFulfilledFor(const EntryRequirements& requirements, std::span<const PlayerCombatant> team) {
  return GetTeamPower(team) >= requirements.MinimumTeamPower;
}

// The four tag rules must hold together, and && stops at the first one that fails.
bool TagsFulfilledFor(const EntryRequirements& requirements, std::span<const Shared<Character>> characters) {
  return AllHasAllTags(characters, requirements.AllRequiredTagsForAllHeroes) &&
         AllHasAnyTag(characters, requirements.AnyRequiredTagsForAllHeroes) &&
         AnyHasAllTags(characters, requirements.AllRequiredTagsForAnyHero) &&
         AnyHasAnyTag(characters, requirements.AnyRequiredTagsForAnyHero);
}

// A tag named by two rules appears twice in the result.
TagList GetRequiredTags(const EntryRequirements& requirements) {
  return Concatenate({requirements.AllRequiredTagsForAllHeroes, requirements.AnyRequiredTagsForAllHeroes,
                      requirements.AllRequiredTagsForAnyHero, requirements.AnyRequiredTagsForAnyHero});
}

// Keeps the character's tags that at least one of the four lists names, in the character's order,
// whether or not the rule behind them holds for the team.
TagList FulfilledTagsFor(const EntryRequirements& requirements, const Character& character) {
  const TagList required = GetRequiredTags(requirements);
  return Where(character.Tags, [&](const std::string& tag) { return Contains(required, tag); });
}

// Collects the met tags rule by rule, in the same order as GetRequiredTags; a tag that two rules
// share can show up twice.
TagList FulfilledTagsFor(const EntryRequirements& requirements, std::span<const Shared<Character>> characters) {
  return Concatenate({GetTagsWhereAllHasAllTags(characters, requirements.AllRequiredTagsForAllHeroes),
                      GetTagsWhereAllHasAnyTag(characters, requirements.AnyRequiredTagsForAllHeroes),
                      GetTagsWhereAnyHasAllTags(characters, requirements.AllRequiredTagsForAnyHero),
                      GetTagsWhereAnyHasAnyTag(characters, requirements.AnyRequiredTagsForAnyHero)});
}

}  // namespace Zendra::Vantorra
