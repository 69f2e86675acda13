/*
 * Brings a player's balance of a recharging resource up to the present when asked, with no timer
 * running. Update counts the whole recharge steps since the last mark, adds their amount and
 * limits it to a cap that grows with player level.
 */
#include "rules/economy/recharge.h"

#include <algorithm>

#include "commons/guards.h"
#include "rules/saturate.h"

namespace Zendra::Vantorra {

std::int64_t ResourceCapResolverBase::GetCap(const Resource& resource, const Guid& playerId) {
  // Zero stands for "no cap", which Update treats as unlimited.
  if (resource.DefaultCap <= 0) return 0;
  // A default cap of 100 at level 7 gives 107. The sum is formed in the wider type so that it
  // cannot overflow before being saturated.
  return Saturate<std::int64_t>(WideAmount{resource.DefaultCap} + VerifyNotNull(GetPlayer(playerId), "player")->Level);
}

PlayerResource BalanceUpdater::Update(const PlayerResource& playerResource) const {
  return Update(playerResource, *GetNonNull(_resources, playerResource.ResourceId));
}

PlayerResource BalanceUpdater::Update(PlayerResource playerResource, const Resource& resource) const {
  if (resource.RechargeRate < 1) return playerResource;

  const std::int64_t cap = _capResolver.GetCap(resource, playerResource.PlayerId);
  // A balance above the cap is left alone, not cut down.
  if (cap >= 1 && playerResource.Amount >= cap) {
    playerResource.LastRecharge.reset();
    return playerResource;
  }

  const DateTime last = playerResource.LastRecharged();
  // A mark in the future counts as no time passed, so the balance never shrinks.
  const TimeSpan elapsed = std::max(DateTimeProvider::UtcNow() - last, TimeSpan::Zero);
  // With a rate of 5 and 17 minutes elapsed this gives 3 steps; the mark moves 15 minutes and 2
  // are left over.
  const std::int64_t steps = elapsed.Ticks() / TimeSpan::TicksPerMinute / resource.RechargeRate;
  // Only whole steps move the mark, so the rest of a step counts toward the next update.
  playerResource.LastRecharge = last + TimeSpan::FromMinutes(1) * (resource.RechargeRate * steps);
  const auto amount = Saturate<std::int64_t>(playerResource.Amount + WideAmount{resource.RechargeAmount} * steps);
  playerResource.Amount = cap < 1 ? amount : std::min(amount, cap);
  return playerResource;
}

}  // namespace Zendra::Vantorra
