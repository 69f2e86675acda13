/*
 * Connects gacha blueprints, player profiles and unlock requirements with RewardRoller, and keeps
 * no state between rolls.
 */
#pragma once

#include <string>

#include "rules/loot/reward_roller.h"
#include "rules/requirements/unlock_window.h"

namespace Zendra::Vantorra {

/// Sells one roll of a gacha that is open for the player.
class GachaRoller {
 public:
  GachaRoller(const RewardRoller& roller, IPlayerProfileRepository& profiles,
              const UnlockRequirementsDispatcher& unlockRequirements, IReadOnlyGachaRepository& gachas)
      : _roller(roller), _profiles(profiles), _unlockRequirements(unlockRequirements), _gachas(gachas) {}

  LootResults Roll(const Guid& playerId, const std::string& gachaId) const;

 private:
  // All four collaborators are held by reference, so they must outlive this object.
  const RewardRoller& _roller;
  IPlayerProfileRepository& _profiles;
  const UnlockRequirementsDispatcher& _unlockRequirements;
  IReadOnlyGachaRepository& _gachas;
};

}  // namespace Zendra::Vantorra
