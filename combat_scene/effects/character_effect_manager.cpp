/*
 * Prepares a character's effects: it gathers the recolourable ones below the view's owner and
 * registers a pool for each usable template.
 */
#include "combat_scene/effects/character_effect_manager.h"

#include "combat_scene/characters/character_view.h"
#include "foundation/core/service_locator.h"
#include "foundation/pools/pool_service.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(CharacterEffectManager);

void CharacterEffectManager::Initialize(CharacterView& characterView) {
  _recolorableEffects.GatheredBelow(characterView.Owner());
  InitializeEffectsPool();
}

void CharacterEffectManager::InitializeEffectsPool() {
  auto* pools = ServiceLocator<ISceneObjectPoolService>::Find();
  // Without a pool service the character simply goes without pools.
  if (!pools) return;
  for (const auto& effect : _effectsTemplates) {
    // The pool is typed by Component, hence the cast from the interface; an empty template gives
    // null.
    auto* script = effect ? dynamic_cast<Component*>(effect->FindComponent<IPoolable>()) : nullptr;
    if (script) pools->AddPool<Component>(script, effect->Name());
  }
}

}  // namespace Zendra::Vantorra::Game
