/*
 * Finds a status effect's entry by exact, case-sensitive id. The result points into
 * `StatusEffects`, so a change to that list can invalidate it.
 */
#include "combat_scene/model/status_effects_settings.h"

#include "commons/collections/lists.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(StatusEffectsSettings);

const StatusEffectInfo* StatusEffectsSettings::Find(const std::string& assetId) const {
  return FindFirst(StatusEffects, [&](const StatusEffectInfo& info) { return info.AssetId == assetId; });
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
