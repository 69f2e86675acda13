#pragma once

#include <memory>

#include "combat_engine/state/combatant_state.h"
#include "combat_scene/characters/target_view.h"
#include "combat_scene/model/namespaces.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// What ability results and the end screens need of a `CharacterPresentation`.
class ICharacterPresentation {
 public:
  virtual ~ICharacterPresentation() = default;

  /// The model's root, which carries its `CharacterView`. Both are none once the model is gone.
  virtual Ref<SceneObject> Transform() const = 0;
  virtual Ref<TargetView> GetAbilityTargetData() const = 0;

  /// A model hidden with the flag set also stays hidden through its next arrival or landing.
  virtual void Show(bool state, bool ignoreEnableOnAnimations) = 0;
  virtual void SetParent(Ref<SceneObject> parent) = 0;
  virtual void SetRotation(bool active, bool isPlayerTeam) = 0;
  virtual void HideHealthBar() = 0;
  virtual void DisableStealth() = 0;
  virtual void PlayVictoryAnimation() = 0;
  /// Lies as its fall ended, at once. A model that is shown again, or moved, stands up at first.
  virtual void LieFallen() = 0;
  /// Slumps, spent; the defeat screen's pose.
  virtual void PlayExhaustionAnimation() = 0;
};

/// What the combatant's metadata holds; null before it has been put on the stage.
inline std::shared_ptr<ICharacterPresentation> FindPresentation(const CombatantState& combatant) {
  return combatant.Metadata().GetOrDefault<std::shared_ptr<ICharacterPresentation>>();
}

inline void SetPresentation(CombatantState& combatant, std::shared_ptr<ICharacterPresentation> presentation) {
  combatant.Metadata().Remove<std::shared_ptr<ICharacterPresentation>>();
  if (presentation) combatant.Metadata().Add(std::move(presentation));
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
