#pragma once

#include "tutorial/battles/ftue_combat_scene_base.h"

namespace Zendra::Vantorra::Game::Tutorial {

/// The scripted classic battle. It has no input of its own: the tutorial waits on the ability buttons.
class FtueCombatClassicScene final : public FtueCombatSceneBase {
 private:
  Routine InitializeInternal(std::shared_ptr<CombatSceneContext> context) override;
  UiId CombatUiId() const override { return UiId::CombatClassic; }
  std::shared_ptr<CombatPresentationContextBase> CreatePresentationContext(Ref<CombatMarkerBase> groundMarker,
                                                                           Ref<CombatScreenBase> screen) override;
  Task<Director> CreateDirector(const FtueCombatDirectorBlueprint* blueprint) override;

  Ref<CombatClassicScreen> _screen;

  BOOST_DESCRIBE_CLASS(FtueCombatClassicScene, (FtueCombatSceneBase), (), (), ())
};

}  // namespace Zendra::Vantorra::Game::Tutorial
