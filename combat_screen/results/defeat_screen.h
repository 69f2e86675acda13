#pragma once

#include "combat_screen/results/end_screen.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// Crossed swords drop onto a banner and knock it askew.
class DefeatScreen final : public EndScreenBase {
 public:
  void Show(Transition transitionMode = {}, Callback onDone = {}) override;

 private:
  void OnWake() override;
  void ResetAnimation();
  void PlayAnimation();
  void DropSwords();

  Ref<UiRect> _swords;
  Vec2 _initialSwordPosition{0};
  /// The banner's parent.
  Ref<SceneObject> _container;

  BOOST_DESCRIBE_CLASS(DefeatScreen, (EndScreenBase), (), (), (_swords, _initialSwordPosition, _container))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
