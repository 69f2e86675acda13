/*
 * Holds the plain records of a player's profile, authentication response and leveling table. Every
 * struct here is paired with a BOOST_DESCRIBE_STRUCT line that makes its members visible to code
 * working through Boost.Describe; a member added to a struct but not to its line stays hidden from
 * such code.
 */
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commons/repositories/repository_item.h"
#include "rules/economy/resource.h"

namespace Zendra::Vantorra {

struct PlayerProfile : RepositoryItemBase<> {
  std::string TelvaneId;
  std::string TelvaneSessionId;
  std::string DeviceId;
  std::string Name;
  int Level = 1;
};
BOOST_DESCRIBE_STRUCT(PlayerProfile, (RepositoryItemBase<>), (TelvaneId, TelvaneSessionId, DeviceId, Name, Level))

struct AuthResponse {
  std::string Bearer;
  std::string TelvaneRefreshToken;
};
BOOST_DESCRIBE_STRUCT(AuthResponse, (), (Bearer, TelvaneRefreshToken))

struct PlayerLevel {
  int Level = 0;
  /// The running total of experience that this level needs.
  std::int64_t XpRequired = 0;
  std::vector<ResourceQuantity> Rewards;
};
BOOST_DESCRIBE_STRUCT(PlayerLevel, (), (Level, XpRequired, Rewards))

struct PlayerLevelingConfig {
  static constexpr const char* ConfigKey = "PlayerLevelingConfig";

  /// In ascending order.
  std::vector<PlayerLevel> Levels;

  // Matches on the entry's Level value, not on its position in Levels.
  const PlayerLevel& GetLevel(int level) const;
  int GetMaxLevel() const;
};
BOOST_DESCRIBE_STRUCT(PlayerLevelingConfig, (), (Levels))

struct PlayerLevelingResult {
  // Optional members keep "not set" apart from an empty list.
  std::optional<PlayerProfile> Profile;
  std::optional<std::vector<ResourceQuantity>> Rewards;
  std::optional<std::vector<PlayerResource>> AffectedResources;
};
BOOST_DESCRIBE_STRUCT(PlayerLevelingResult, (), (Profile, Rewards, AffectedResources))

}  // namespace Zendra::Vantorra
