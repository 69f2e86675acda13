#pragma once

#include <boost/describe.hpp>
#include <span>
#include <vector>

#include "commons/collections/dictionary.h"
#include "commons/guid.h"
#include "commons/math/fixed_point.h"
#include "commons/repositories/repository_item.h"
#include "rules/characters/character_color.h"
#include "rules/characters/stats.h"

namespace Zendra::Vantorra {

enum class CombatantType { Player, Npc };
BOOST_DESCRIBE_ENUM(CombatantType, Player, Npc)

/// A fighter made from a character blueprint.
struct Combatant : RepositoryItemBase<> {
  Guid CharacterId;
  int Level = 1;
  CharacterColor Color = CharacterColor::None;
  Vantorra::Stats Stats;
  Dictionary<Guid, int> AbilityLevels;

  /// At least 1, also for an ability that the fighter does not have.
  int GetAbilityLevel(const Guid& abilityId) const;
};
BOOST_DESCRIBE_STRUCT(Combatant, (RepositoryItemBase<>), (CharacterId, Level, Color, Stats, AbilityLevels))

/// A hero that a player owns.
struct PlayerCombatant : Combatant {
  Guid PlayerId;
  int Stars = 1;
  int AscensionTier = 1;
  FixedPoint Power;
};
BOOST_DESCRIBE_STRUCT(PlayerCombatant, (Combatant), (PlayerId, Stars, AscensionTier, Power))

/// The heroes that a player fields, leader first.
struct PlayerTeam : RepositoryItemBase<> {
  static constexpr std::size_t MaxSize = 4;

  Guid PlayerId;
  std::vector<Guid> CombatantIds;
};
BOOST_DESCRIBE_STRUCT(PlayerTeam, (RepositoryItemBase<>), (PlayerId, CombatantIds))

FixedPoint GetTeamPower(std::span<const PlayerCombatant> team);

}  // namespace Zendra::Vantorra
