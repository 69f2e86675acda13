#pragma once

#include <optional>
#include <vector>

#include "rules/players/player_profile.h"
#include "services/model.h"

namespace Zendra::Vantorra::Game {

class PlayerProfileModel {
 public:
  using Rewards = std::optional<std::vector<ResourceQuantity>>;

  /// Null until the profile is loaded.
  const Shared<Vantorra::PlayerProfile>& PlayerProfile() const { return _profile; }
  void SetPlayerProfile(Shared<Vantorra::PlayerProfile> profile) {
    Assign(_profile, std::move(profile), PlayerProfileChanged);
  }
  /// The same record; an invalid-operation error until it is loaded.
  const Vantorra::PlayerProfile& Loaded() const {
    if (!_profile) throw InvalidOperationException("The player's profile is not loaded.");
    return *_profile;
  }

  /// What the latest level-up gave.
  const Rewards& LevelUpRewards() const { return _levelUpRewards; }
  void SetLevelUpRewards(Rewards rewards) { Assign(_levelUpRewards, std::move(rewards), LevelUpRewardsChanged); }

  ValueChangedCallback<Shared<Vantorra::PlayerProfile>> PlayerProfileChanged;
  ValueChangedCallback<Rewards> LevelUpRewardsChanged;

 private:
  Shared<Vantorra::PlayerProfile> _profile;
  Rewards _levelUpRewards;
};

}  // namespace Zendra::Vantorra::Game
