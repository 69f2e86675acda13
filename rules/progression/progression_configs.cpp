/*
 * Picks a rarity's threshold by scanning in list order and returns a copy, which stays valid after
 * the configuration is gone.
 */
#include "rules/progression/progression_configs.h"

#include "commons/collections/lists.h"

namespace Zendra::Vantorra {

UnlockingThreshold UnlockingConfig::GetThreshold(HeroRarity rarity) const {
  return First(Thresholds, [&](const UnlockingThreshold& threshold) { return threshold.Rarity == rarity; });
}

}  // namespace Zendra::Vantorra
