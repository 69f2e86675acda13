#pragma once

#include <atomic>
#include <memory>

#include "combat_engine/state/combat_state.h"
#include "combat_scene/model/namespaces.h"
#include "commons/event.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game::Core::Combats {

class CombatCameraMovementView;
class CombatService;

class ICombatCameraMovementPresenter {
 public:
  virtual ~ICombatCameraMovementPresenter() = default;
  virtual void Initialize(Ref<CombatCameraMovementView> view) = 0;
  virtual void WaveCompleted() = 0;
  virtual void OnDestroy() = 0;
};

/// Three framings of the stage, of which the battle's camera follows the active one.
class CombatCameraMovementView final : public Component {
 public:
  enum class CameraPosition { Neutral, Team, Enemy };

  void SetCameraPosition(CameraPosition position);
  void SetNeutralCamera() { SetCameraPosition(CameraPosition::Neutral); }
  void SetTeamCamera() { SetCameraPosition(CameraPosition::Team); }
  void SetEnemyCamera() { SetCameraPosition(CameraPosition::Enemy); }
  /// Any thread may call it. The camera goes back to neutral in the next frame.
  void WaveEnded() { _resetCamera = true; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  Ref<SceneObject> _neutralCamera;
  Ref<SceneObject> _teamCamera;
  Ref<SceneObject> _enemyCamera;
  std::shared_ptr<ICombatCameraMovementPresenter> _presenter;
  std::atomic<bool> _resetCamera = false;

  BOOST_DESCRIBE_CLASS(CombatCameraMovementView, (Component), (), (), (_neutralCamera, _teamCamera, _enemyCamera))
};

/// Picks the framing by whose turn it is.
class CombatCameraMovementPresenter final : public ICombatCameraMovementPresenter {
 public:
  explicit CombatCameraMovementPresenter(CombatService& combatService) : _combatService(combatService) {}

  void Initialize(Ref<CombatCameraMovementView> view) override;
  void WaveCompleted() override { _view->SetNeutralCamera(); }
  void OnDestroy() override;

 private:
  void NewTurnStarted(CombatantType current);

  CombatService& _combatService;
  Ref<CombatCameraMovementView> _view;
  Subscription _turnStarts;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
