/*
 * Defines the blueprint from which fighters are made, with the enums and attribute groups it is
 * built from. Heroes and enemies share one type and differ in which optional attribute group is
 * filled. The describe macros list members by name, so a new field or enumerator is invisible to
 * reflection until it is added there too.
 */
#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <vector>

#include "commons/guid.h"
#include "commons/repositories/repository_item.h"
#include "rules/characters/character_color.h"
#include "rules/characters/stats.h"

namespace Zendra::Vantorra {

enum class CharacterRace { Sylvan, Human, Brute };
BOOST_DESCRIBE_ENUM(CharacterRace, Sylvan, Human, Brute)

enum class HeroRarity { Rare, Epic, Legendary };
BOOST_DESCRIBE_ENUM(HeroRarity, Rare, Epic, Legendary)

enum class HeroRole { Tank, Damage, Support };
BOOST_DESCRIBE_ENUM(HeroRole, Tank, Damage, Support)

enum class NpcType { Minion, Normal, Miniboss, RaidBoss };
BOOST_DESCRIBE_ENUM(NpcType, Minion, Normal, Miniboss, RaidBoss)

struct HeroAttributes {
  // Selects the unlocking threshold that gives a new hero its first star rating.
  HeroRarity Rarity = HeroRarity::Rare;
  HeroRole Role = HeroRole::Tank;
  std::string TokenResourceId;
};
BOOST_DESCRIBE_STRUCT(HeroAttributes, (), (Rarity, Role, TokenResourceId))

struct NpcAttributes {
  NpcType Type = NpcType::Minion;
  Stats StatsGrowth;
};
BOOST_DESCRIBE_STRUCT(NpcAttributes, (), (Type, StatsGrowth))

/// The blueprint of a hero or an enemy.
struct Character : RepositoryItemBase<> {
  std::string AssetId;
  std::string Name;
  std::string Description;
  Stats BaseStats;
  CharacterColor BaseColor = CharacterColor::None;
  CharacterRace Race = CharacterRace::Sylvan;
  Guid LandingAbilityId;
  // A hero gets an entry at level 1 for those of these it lacks, unless its set is already full.
  std::vector<Guid> ActiveAbilityIds;
  // Only their number enters a hero's power, not which abilities they are.
  std::vector<Guid> PassiveAbilityIds;
  std::vector<std::string> Tags;
  // The type is written with its namespace because the field of the same name hides it inside this
  // struct.
  std::optional<Vantorra::HeroAttributes> HeroAttributes;
  std::optional<Vantorra::NpcAttributes> NpcAttributes;

  /// The hero attributes; an argument-null error for an enemy.
  const Vantorra::HeroAttributes& Hero() const;
};
BOOST_DESCRIBE_STRUCT(Character, (RepositoryItemBase<>),
                      (AssetId, Name, Description, BaseStats, BaseColor, Race, LandingAbilityId, ActiveAbilityIds,
                       PassiveAbilityIds, Tags, HeroAttributes, NpcAttributes))

}  // namespace Zendra::Vantorra
