#pragma once

#include <memory>

#include "combat_scene/markers/combat_markers.h"
#include "combat_scene/model/namespaces.h"
#include "foundation/ui/ui_base.h"
#include "platform/container/injected.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Game {
class AutoCombatModel;
class CombatSpeedModel;
class IUiService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Core::Combats {

/// Both models are those of the global state, so a choice carries over to the next battle.
struct CombatScreenState : UiState {
  std::shared_ptr<Game::AutoCombatModel> AutoCombatModel;
  std::shared_ptr<Game::CombatSpeedModel> CombatSpeedModel;
};

class CombatScreenStateFactory final : public UiStateFactoryOf<CombatScreenState> {
  CombatScreenState CreateState() override;

  BOOST_DESCRIBE_CLASS(CombatScreenStateFactory, (UiStateFactory), (), (), ())
};

/// What the screens of both battle modes share. While one is up, the battle's camera draws the interface.
class CombatScreenBase : public UiBaseOf<CombatScreenState> {
 public:
  void Show(Transition transitionMode = {}, Callback onDone = {}) override;
  void Terminate() override;
  void HideBackButton();

  /// The parent of health bars and combat texts.
  const Ref<UiRect>& HealthBarsAnchor() const { return _healthBarsAnchor; }
  const Ref<CombatMarkerBase>& SelectedAllyMarker() const { return _selectedAllyMarker; }
  const Ref<CombatMarkerBase>& EnemyTargetMarker() const { return _enemyTargetMarker; }

 private:
  void SetCameraClearFlag();

  Ref<UiRect> _healthBarsAnchor;
  Ref<CombatMarkerBase> _selectedAllyMarker;
  Ref<CombatMarkerBase> _enemyTargetMarker;
  Ref<Button> _backButton;
  Injected<IUiService> _uiService;

  BOOST_DESCRIBE_CLASS(CombatScreenBase, (UiBase), (), (),
                       (_healthBarsAnchor, _selectedAllyMarker, _enemyTargetMarker, _backButton))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
