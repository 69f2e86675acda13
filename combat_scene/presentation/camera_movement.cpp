/*
 * Switches the battle between three framings by keeping one of three camera objects active. The
 * view creates its presenter on start, and the presenter subscribes to turn starts and calls back
 * into the view. A wave's end takes another path: it only sets a flag, which the next update
 * passes on to the presenter.
 */
#include "combat_scene/presentation/camera_movement.h"

#include "combat_scene/model/combat_service.h"
#include "platform/assets/register_type.h"
#include "platform/container/container.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(CombatCameraMovementView);

void CombatCameraMovementView::SetCameraPosition(CameraPosition position) {
  _neutralCamera->SetActive(position == CameraPosition::Neutral);
  _teamCamera->SetActive(position == CameraPosition::Team);
  _enemyCamera->SetActive(position == CameraPosition::Enemy);
}

void CombatCameraMovementView::OnStart() {
  _resetCamera = false;
  _presenter = SystemOf<InjectionContainer>().Create<ICombatCameraMovementPresenter>();
  _presenter->Initialize(this);
  SetNeutralCamera();
}

void CombatCameraMovementView::OnUpdate() {
  // Reads and clears the flag in one atomic step, so a wave end signalled meanwhile is kept for
  // the next frame.
  if (_resetCamera.exchange(false)) _presenter->WaveCompleted();
}

void CombatCameraMovementView::OnDestroy() {
  if (_presenter) _presenter->OnDestroy();
}

void CombatCameraMovementPresenter::Initialize(Ref<CombatCameraMovementView> view) {
  _view = std::move(view);
  _turnStarts = _combatService.CombatModel().OnTurnStarted.Subscribe(
      [this](CombatantType, CombatantType current) { NewTurnStarted(current); });
}

void CombatCameraMovementPresenter::OnDestroy() {
  _view = nullptr;
  _turnStarts.Dispose();
}

void CombatCameraMovementPresenter::NewTurnStarted(CombatantType current) {
  current == CombatantType::Npc ? _view->SetEnemyCamera() : _view->SetTeamCamera();
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
