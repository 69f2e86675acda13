/*
 * Expands one authored hero or enemy into records of `data`. AddHero and AddEnemy parse their own
 * source type strictly and share AddCharacter, which builds each ability through MakeAbility and
 * links it to the character by id. A hero also yields a token and a scaled copy of the stats
 * configuration, so the shared configuration must be in `data` first. A mistake is thrown as an
 * exception, possibly after some records were appended, so `data` is incomplete after a failure.
 */
#include "tools/game_data/sources/character_source.h"

#include "commons/text.h"
#include "rules/combatants/combatant_configs.h"
#include "tools/game_data/data_error.h"
#include "tools/game_data/graphs/ability_text.h"
#include "tools/game_data/sources/strict_json.h"

namespace Zendra::Vantorra::Authoring {

struct AbilitySource {
  std::string Name;
  AbilityType Type = AbilityType::Active;
  AbilitySubType SubType = AbilitySubType::Attack;
  Stat MainAffectedStat = Stat::Health;
  int InitialCooldown = 0;
  int Cooldown = 0;
  // Kept as raw JSON because an entry may be one value or a list with a value for each card level;
  // ReadValues tells them apart.
  Dictionary<std::string, Json> Values;
  std::string Text;
  std::vector<Json> Does;
};
// Boost.Describe exposes only the members listed here, so a new field must be added to this list
// as well.
BOOST_DESCRIBE_STRUCT(AbilitySource, (),
                      (Name, Type, SubType, MainAffectedStat, InitialCooldown, Cooldown, Values, Text, Does))

struct CharacterSource {
  std::string AssetId;
  std::string Name;
  std::string Description;
  CharacterColor BaseColor = CharacterColor::None;
  CharacterRace Race = CharacterRace::Human;
  std::vector<std::string> Tags;
  Stats BaseStats;
  std::vector<AbilitySource> Abilities;
};
BOOST_DESCRIBE_STRUCT(CharacterSource, (), (AssetId, Name, Description, BaseColor, Race, Tags, BaseStats, Abilities))

struct GrowthSource {
  // Percentages of the shared star factors: 100 keeps a hero on the common curve, and 150 gives
  // half as much again.
  int Health = 100;
  int Attack = 100;
  int Spirit = 100;
};
BOOST_DESCRIBE_STRUCT(GrowthSource, (), (Health, Attack, Spirit))

struct HeroSource : CharacterSource {
  HeroRole Role = HeroRole::Damage;
  HeroRarity Rarity = HeroRarity::Rare;
  GrowthSource GrowthPercent;
};
BOOST_DESCRIBE_STRUCT(HeroSource, (CharacterSource), (Role, Rarity, GrowthPercent))

struct EnemySource : CharacterSource {
  NpcType Type = NpcType::Normal;
  /// What each level adds. Without it, an enemy of level 30 is as weak as one of level 1.
  std::optional<Stats> StatsGrowth;
};
BOOST_DESCRIBE_STRUCT(EnemySource, (CharacterSource), (Type, StatsGrowth))

namespace {

// Brings both spellings to a list of texts: a lone "120" becomes a list of one, while a list keeps
// its entries. A list is accepted only for an Active ability and only with exactly CardLevels
// entries.
AbilityValues ReadValues(const AbilitySource& source) {
  AbilityValues values;
  for (const auto& [name, json] : source.Values) {
    if (json.is_array() && (source.Type != AbilityType::Active || json.size() != CardLevels)) {
      throw DataException("'{}' must be one value, or one for each of an Active card's {} levels", name, CardLevels);
    }
    values.Add(name, FromJson<std::vector<std::string>>(json.is_array() ? json : Json::array({json})));
  }
  return values;
}

Ability MakeAbility(const AbilitySource& source, const CharacterSource& owner, const Macros& macros) {
  Ability ability;
  ability.Id = AbilityId(owner.AssetId, source.Name);
  ability.Name = source.Name;
  ability.Type = source.Type;
  ability.SubType = source.SubType;
  ability.MainAffectedStat = source.MainAffectedStat;
  ability.InitialCooldown = source.InitialCooldown;
  ability.Cooldown = source.Cooldown;

  // The graph and the description are built from this one set, so a changed value reaches both.
  const AbilityValues values = Within("Values", [&] { return ReadValues(source); });
  // This must run before HasConstant and HasNode below, which look at the graph that is built
  // here.
  Within("Does", [&] { BuildGraph(ability, ToJson(source.Does), values, macros); });
  Within("Text", [&] { Describe(ability, source.Text, values); });

  // The AI plays by these fields, so they are read off the graph.
  const bool hostile = std::ranges::any_of(std::array{"SelectedEnemy", "AllEnemies", "RandomAliveEnemy"},
                                           [&](const char* target) { return HasConstant(ability, target); });
  // One of the three enemy targets is enough: an ability that strikes an enemy and also helps an
  // ally is a Debuff and breaks stealth. An ability with none of them is a Buff and does not.
  ability.Behaviour = hostile ? AbilityBehaviour::Debuff : AbilityBehaviour::Buff;
  ability.ShouldBreakStealth = hostile;
  if (HasNode(ability, "Damage")) ability.MainAffectedColor = owner.BaseColor;
  return ability;
}

// The returned reference points into `data.Characters`, so use it before another character is
// added. The caller still has to fill in HeroAttributes or NpcAttributes, by which ReadEnemy tells
// heroes from enemies.
Character& AddCharacter(GameData& data, const CharacterSource& source, const Macros& macros) {
  Character& character = data.Characters.emplace_back();
  character.Id = CharacterId(source.AssetId);
  character.AssetId = source.AssetId;
  character.Name = source.Name;
  character.Description = source.Description;
  character.BaseColor = source.BaseColor;
  character.Race = source.Race;
  character.Tags = source.Tags;
  character.BaseStats = source.BaseStats;

  for (const AbilitySource& abilitySource : source.Abilities) {
    const Ability& ability = data.Abilities.emplace_back(
        Within(abilitySource.Name, [&] { return MakeAbility(abilitySource, source, macros); }));
    // An empty id means that no landing ability was met yet, so a second one is caught here
    // instead of silently replacing the first.
    if (ability.Type == AbilityType::Landing) {
      if (!character.LandingAbilityId.IsEmpty()) throw DataException("{} is a second landing ability", ability.Name);
      character.LandingAbilityId = ability.Id;
    } else if (ability.Type == AbilityType::Passive) {
      throw DataException("{} is Passive, and no battle runs those", ability.Name);
    } else {
      character.ActiveAbilityIds.push_back(ability.Id);
    }
  }
  return character;
}

Resource MakeToken(const HeroSource& hero, const TokenPrices& prices) {
  Resource token;
  token.Id = token.IconAssetPath = TokenPrefix + ToLower(hero.AssetId);
  token.Name = hero.Name + " Token";
  token.Description = fmt::format("Unlocks and promotes {}.", hero.Name);
  // A rarity that is absent from the prices is no error; its token just gets no gold rate here.
  if (const int* price = prices.Find(hero.Rarity)) token.ExchangeRates = {{GoldId, *price}};
  return token;
}

// Takes the configuration by value, because the scaling must not leak into the shared one or into
// the next hero's.
ConfigItem MakeGrowth(StatsCalculationConfig config, const HeroSource& hero) {
  const auto scale = [](Dictionary<int, FixedPoint>& factors, int percent) {
    // A factor of 20 at 150 percent becomes 20 * 150 / 100 = 30.
    for (auto& [stars, factor] : factors) factor = Round(factor * FixedPoint(percent) / FixedPoint(100));
  };
  scale(config.HealthStarContributionFactor, hero.GrowthPercent.Health);
  scale(config.AttackStarContributionFactor, hero.GrowthPercent.Attack);
  scale(config.SpiritStarContributionFactor, hero.GrowthPercent.Spirit);

  ConfigItem item;
  // The character's id is part of the key, so the hero's item stands beside the shared one, whose
  // id is the bare ConfigKey.
  item.Id = fmt::format("{}-Character:{}", config.ConfigKey, CharacterId(hero.AssetId));
  item.Value = ToJson(config);
  return item;
}

}  // namespace

void AddHero(GameData& data, const Json& json, const Macros& macros, const TokenPrices& tokenPrices) {
  const auto source = ReadStrictly<HeroSource>(json);
  // The reference stays valid through AddCharacter, which adds characters and abilities but no
  // resources.
  const Resource& token = data.Resources.emplace_back(MakeToken(source, tokenPrices));
  AddCharacter(data, source, macros).HeroAttributes = {source.Rarity, source.Role, token.Id};
  data.Configs.push_back(MakeGrowth(data.Config<StatsCalculationConfig>(), source));
}

void AddEnemy(GameData& data, const Json& json, const Macros& macros) {
  const auto source = ReadStrictly<EnemySource>(json);
  // The field is optional so that a forgotten growth can be told from one that was written as
  // zeros.
  if (!source.StatsGrowth) throw DataException("StatsGrowth is missing");
  Character& enemy = AddCharacter(data, source, macros);
  enemy.NpcAttributes = {source.Type, *source.StatsGrowth};
  // A wave may recolour the enemy.
  for (const Guid& id : enemy.ActiveAbilityIds)
    FindRecord(data.Abilities, id)->MainAffectedColor = CharacterColor::None;
}

}  // namespace Zendra::Vantorra::Authoring
