/*
 * Checks the gacha's setup and the player's unlock requirement, then hands a single roll with its
 * cost to RewardRoller.
 */
#include "rules/loot/gacha_roller.h"

#include "commons/guards.h"

namespace Zendra::Vantorra {

LootResults GachaRoller::Roll(const Guid& playerId, const std::string& gachaId) const {
  const auto gacha = GetNonNull(_gachas, gachaId);
  VerifyNotEmpty(gacha->LootTableId, "LootTableId");
  VerifyNotNull(gacha->Cost, "Cost");
  const auto player = VerifyNotNull(_profiles.Get(playerId), "player");
  // Has to precede the roll, which already charges the player.
  ForbidIfAny(_unlockRequirements.Verify(gacha->Requirement, *player));
  return _roller.Roll({.PlayerId = playerId, .LootTableId = gacha->LootTableId, .Cost = gacha->Cost});
}

}  // namespace Zendra::Vantorra
