/*
 * Checks the sections of configs.json against each other and against the hero and resource
 * records. Open both reads a section and makes it the current place, so a finding belongs to the
 * section opened last, and the order of the Open calls matters. The highest star, tier and ability
 * level found in the ladders then set the keys that the stat, shield and power tables must have.
 */
#include "combat_engine/hybrid/config.h"
#include "commons/enums.h"
#include "rules/combatants/combatant.h"
#include "rules/combatants/combatant_configs.h"
#include "rules/players/player_profile.h"
#include "rules/progression/progression_configs.h"
#include "tools/game_data/checks/findings.h"

namespace Zendra::Vantorra::Authoring {
namespace {

/// The star bar has this many places.
constexpr int MaxStars = 7;

template <IConfig T>
T Open(const GameData& data, Findings& findings) {
  findings.In("configs.json", T::ConfigKey);
  return data.Config<T>();
}

/// The entries must count up from `first`. Returns the highest step that they lead to.
template <class Entry>
int RequireLadder(const std::vector<Entry>& entries, int Entry::* step, int first, Findings& findings) {
  // An empty list fails at once. With a `first` of 2, the entries 2, 3, 5 fail at the 5, where 4
  // is expected.
  bool countsUp = !entries.empty();
  for (int expected = first; const Entry& entry : entries) countsUp = countsUp && entry.*step == expected++;
  findings.Require(countsUp, "the entries must count up from {} without a gap", first);
  // Worked out from the number of entries, not from their values: three entries from 2 lead to 4.
  // An empty list gives first - 1, the step that stands before the ladder.
  return first + static_cast<int>(entries.size()) - 1;
}

// Both ends are included, each missing key gets a finding of its own, and extra keys pass. A
// `last` below `first` checks nothing.
void RequireKeys(const Dictionary<int, FixedPoint>& map, std::string_view field, int first, int last,
                 Findings& findings) {
  for (int key = first; key <= last; ++key) findings.Require(map.ContainsKey(key), "{} lacks \"{}\"", field, key);
}

template <class Key>
void RequireMaterials(const Dictionary<Key, std::string>& materials, std::string_view field, Findings& findings) {
  for (const Key key : EnumValues<Key>()) {
    // The enum's None is skipped, so a map without it still counts as complete.
    if (EnumName(key) == "None") continue;
    // At is reached only for a key that is present; a missing one has its finding already.
    if (findings.Require(materials.ContainsKey(key), "{} lacks {}", field, EnumName(key))) {
      findings.RequireResource(field, materials.At(key));
    }
  }
}

void CheckNewPlayer(const GameData& data, Findings& findings) {
  const auto team = Open<PlayerTeamConfig>(data, findings).DefaultCharacterIds;
  // Counts heroes, not entries of the team, so one comparison covers two mistakes. A team that
  // lists a hero twice has 2 entries but 1 hero, and an id that belongs to no hero adds to the
  // size alone.
  const auto heroes =
      std::ranges::count_if(data.Heroes(), [&](auto* hero) { return std::ranges::count(team, hero->Id); });
  findings.Require(!team.empty() && team.size() <= PlayerTeam::MaxSize && heroes == std::ssize(team),
                   "DefaultCharacterIds must name 1 to 4 different heroes");

  const auto resources = Open<PlayerResourceConfig>(data, findings);
  findings.Require(resources.SoftCurrencyResourceId == GoldId, "the client's soft currency is {}", GoldId);
  findings.RequireResource("PlayerExperienceResourceId", resources.PlayerExperienceResourceId);
  findings.RequireResource("XpPotionResourceId", resources.XpPotionResourceId);
  for (const PlayerResource& balance : resources.DefaultResources) {
    findings.RequireResource("DefaultResources", balance.ResourceId);
  }
}

void CheckPlayerLevels(const GameData& data, Findings& findings) {
  const auto levels = Open<PlayerLevelingConfig>(data, findings).Levels;
  RequireLadder(levels, &PlayerLevel::Level, 1, findings);
  // Starts at -1 so that a first level with 0 experience passes. Each level is compared with the
  // one just before it: 0, 100, 100 fails at the third, while 0, 100, 50, 80 fails only at the 50.
  for (std::int64_t before = -1; const PlayerLevel& level : levels) {
    findings.Require(level.XpRequired > std::exchange(before, level.XpRequired),
                     "XpRequired is a running total, and must rise at level {}", level.Level);
    findings.Require(!level.Rewards.empty(), "level {} has no Rewards", level.Level);
    for (const ResourceQuantity& reward : level.Rewards) findings.RequireResource("Rewards", reward.ResourceId);
  }
}

/// Returns the highest star rating.
int CheckStars(const GameData& data, Findings& findings) {
  int highest = 1;
  for (const HeroRarity rarity : EnumValues<HeroRarity>()) {
    // Opened again for each rarity, because the star ladders further down have moved the place to
    // their own section.
    const auto unlocking = Open<UnlockingConfig>(data, findings);
    const auto thresholds = std::ranges::count(unlocking.Thresholds, rarity, &UnlockingThreshold::Rarity);
    // Without exactly one threshold the starting star is unclear, so the rarity's ladder is
    // skipped and does not count towards the highest star.
    if (!findings.Require(thresholds == 1, "{} needs exactly one threshold", EnumName(rarity))) continue;

    const auto ladders = Open<StarRatingConfig>(data, findings).StarRatingRequirements;
    const auto count = std::ranges::count(ladders, rarity, &StarRatingRequirements::Rarity);
    if (!findings.Require(count == 1, "{} needs exactly one entry", EnumName(rarity))) continue;
    // Refers into `ladders`, which must therefore stay alive as a local. The count above ensures
    // that find has a match.
    const auto& ladder = std::ranges::find(ladders, rarity, &StarRatingRequirements::Rarity)->Requirements;
    // A ladder lists only the stars that come after the starting one. With a start at 3, four
    // entries run from 4 to 7 and just fit MaxStars; a fifth would lead to 8 and fail. A `first`
    // above 1 means a starting star of at least 1.
    const int first = unlocking.GetThreshold(rarity).InitialStarRating + 1;
    const int stars = RequireLadder(ladder, &StarRatingRequirement::Stars, first, findings);
    findings.Require(first > 1 && stars <= MaxStars, "a hero has 1 to {} stars", MaxStars);
    highest = std::max(highest, stars);
  }
  return highest;
}

/// Returns the highest tier.
int CheckAscension(const GameData& data, Findings& findings) {
  const auto tiers = Open<AscensionConfig>(data, findings).AscensionRequirements;
  for (const AscensionRequirements& tier : tiers) {
    RequireMaterials(tier.Color.ResourceIds, "Color", findings);
    RequireMaterials(tier.Racial.ResourceIds, "Racial", findings);
    RequireMaterials(tier.Role.ResourceIds, "Role", findings);
    findings.RequireResource("Catalyst", tier.Catalyst.ResourceId);
  }
  return RequireLadder(tiers, &AscensionRequirements::Tier, 2, findings);
}

void CheckHeroGrowth(const GameData& data, Findings& findings) {
  RequireLadder(Open<LevelingConfig>(data, findings).LevelingRequirements, &LevelRequirements::Level, 2, findings);
  const int stars = CheckStars(data, findings);
  const int tiers = CheckAscension(data, findings);

  // Opened after the stars and tiers are done, so that the comparison with `tiers` below is
  // reported under the ability upgrades.
  const auto upgrades = Open<AbilityUpgradeConfig>(data, findings).Requirements;
  const int abilityLevels = RequireLadder(upgrades, &AbilityUpgradeRequirements::Level, 2, findings);
  findings.Require(abilityLevels >= tiers, "tier {} allows ability level {}, which has no price", tiers, tiers);
  for (const AbilityUpgradeRequirements& upgrade : upgrades) {
    for (const ResourceQuantity& price : upgrade.Resources) findings.RequireResource("Resources", price.ResourceId);
  }

  const auto stats = Open<StatsCalculationConfig>(data, findings);
  // The keys start at 1 although the ladders start higher, because a ladder leaves out the steps
  // below its first entry. These tables are not split by rarity, so they must reach the highest
  // star of them all.
  RequireKeys(stats.HealthStarContributionFactor, "HealthStarContributionFactor", 1, stars, findings);
  RequireKeys(stats.AttackStarContributionFactor, "AttackStarContributionFactor", 1, stars, findings);
  RequireKeys(stats.SpiritStarContributionFactor, "SpiritStarContributionFactor", 1, stars, findings);
  RequireKeys(Open<ShieldCalculationConfig>(data, findings).ShieldAmount, "ShieldAmount", 1, tiers, findings);

  const auto power = Open<PowerCalculationConfig>(data, findings);
  RequireKeys(power.AbilityLevelContributionPoints, "AbilityLevelContributionPoints", 1, abilityLevels, findings);
  // From 0 to 0: only the entry for no passive abilities is required.
  RequireKeys(power.PassiveAbilityCountContributionPoints, "PassiveAbilityCountContributionPoints", 0, 0, findings);
  RequireKeys(power.AscensionTierContributionPoints, "AscensionTierContributionPoints", 1, tiers, findings);
}

}  // namespace

void CheckConfigs(const GameData& data, Findings& findings) {
  CheckNewPlayer(data, findings);
  CheckPlayerLevels(data, findings);
  CheckHeroGrowth(data, findings);

  const auto cards = Open<Combat::Hybrid::HybridCombatConfig>(data, findings);
  // CardDrawSettings can be absent, so it is tested before BaseHandSize is read through it.
  findings.Require(
      cards.CardDrawSettings && cards.CardDrawSettings->BaseHandSize > 0 && cards.UltimateChargeCapacity > 0,
      "BaseHandSize and UltimateChargeCapacity must be above 0");
}

}  // namespace Zendra::Vantorra::Authoring
