#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commons/date_time.h"
#include "commons/math/fixed_point.h"
#include "commons/repositories/repository_item.h"
#include "rules/characters/character.h"

namespace Zendra::Vantorra {

/// What a dungeon asks of a player and their team. A condition that is zero, empty or absent does not restrict.
struct EntryRequirements : RepositoryItemBase<std::string> {
  std::string Description;
  FixedPoint MinimumHeroPower;
  int MinimumHeroLevel = 0;
  int MinimumHeroStars = 0;
  std::vector<std::string> AnyRequiredTagsForAllHeroes;
  std::vector<std::string> AnyRequiredTagsForAnyHero;
  std::vector<std::string> AllRequiredTagsForAllHeroes;
  std::vector<std::string> AllRequiredTagsForAnyHero;
  std::vector<HeroRole> HeroRoles;
  std::vector<CharacterRace> HeroRaces;
  std::vector<CharacterColor> HeroColors;
  std::string DungeonPlayed;
  std::uint32_t DungeonPlayedHoursDelay = 0;
  std::optional<DateTime> DateTimeMustHavePassed;
  int MinimumPlayerLevel = 0;
  FixedPoint MinimumTeamPower;
};
BOOST_DESCRIBE_STRUCT(EntryRequirements, (RepositoryItemBase<std::string>),
                      (Description, MinimumHeroPower, MinimumHeroLevel, MinimumHeroStars, AnyRequiredTagsForAllHeroes,
                       AnyRequiredTagsForAnyHero, AllRequiredTagsForAllHeroes, AllRequiredTagsForAnyHero, HeroRoles,
                       HeroRaces, HeroColors, DungeonPlayed, DungeonPlayedHoursDelay, DateTimeMustHavePassed,
                       MinimumPlayerLevel, MinimumTeamPower))

/// The window of time in which an island or a gacha is open.
struct UnlockRequirement {
  std::string DungeonPlayed;
  std::uint32_t DungeonPlayedHoursDelay = 0;
  std::optional<DateTime> DateTimeMustHavePassed;
  /// Absent or 0: the window never closes.
  std::optional<std::uint32_t> ActiveHours;
};
BOOST_DESCRIBE_STRUCT(UnlockRequirement, (),
                      (DungeonPlayed, DungeonPlayedHoursDelay, DateTimeMustHavePassed, ActiveHours))

}  // namespace Zendra::Vantorra
