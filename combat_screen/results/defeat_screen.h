#pragma once

#include "combat_screen/results/end_screen.h"
#include "platform/tasks/cancellation.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// Crossed swords drop onto a banner and knock it askew, above the team, spent.
class DefeatScreen final : public EndScreenBase {
 public:
  void Show(Transition transitionMode = {}, Callback onDone = {}) override;
  void Terminate() override;

 private:
  void OnWake() override;
  void ResetAnimation();
  void PlayAnimation();
  void DropSwords();
  Task<> PlaySpentPosesAsync();

  Ref<UiRect> _swords;
  Vec2 _initialSwordPosition{0};
  /// The banner's parent.
  Ref<SceneObject> _container;
  /// The team's picture; a screen without one shows the banner alone.
  Ref<PhotoStudioCharacterViewPresenter> _photoStudioCharacterViewPresenter;

  CancellationSource _terminated;

  BOOST_DESCRIBE_CLASS(DefeatScreen, (EndScreenBase), (), (),
                       (_swords, _initialSwordPosition, _container, _photoStudioCharacterViewPresenter))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
