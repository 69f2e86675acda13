/*
 * Wires the testing room together: sets up its parts, routes UI and auto combat events between
 * them, and creates the first characters. A character goes from the UI or a team through
 * `LoadCharacter` to the spawner, and comes back as `CharacterCreated`, which renews the aim. The
 * target display gets its slots after the first characters have had time to load.
 */
#include "devtools/testing_room/test_room_controller.h"

#include "commons/enums.h"
#include "devtools/testing_room/auto_combat_director.h"
#include "devtools/testing_room/formation_controller.h"
#include "devtools/testing_room/spawners.h"
#include "devtools/testing_room/targeting.h"
#include "devtools/testing_room/ui/test_room_ui.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game::DevTools {

namespace {

/// A little longer than the characters take to load.
constexpr float StartSeconds = 0.35f;

}  // namespace

REGISTER_TYPE(TestRoomController);

Routine TestRoomController::InitializeInternal(std::shared_ptr<SceneContext>) {
  _interactionController.Setup(*_ui, _playerTeam, _enemyTeam);
  _autoCombat->Setup(*_ui, _playerTeam, _enemyTeam);
  _characterSpawner->Setup();
  _environmentSpawner->Setup(_data, *_ui);
  HideScreenLayer();
  // Each team needs the other before characters are created or the acting team is switched,
  // because both steps read it.
  _playerTeam->Setup(_enemyTeam);
  _enemyTeam->Setup(_playerTeam);
  _formationController->Setup(_data, _playerTeam, _enemyTeam, _targetingDisplay);
  // Before the subscriptions below, so that auto combat is off by the time a character changes.
  _ui->Setup(_data->GetUIContext(), _interactionController);

  _subscriptions += _ui->OnCharacterSelected.Subscribe([this](auto slot, auto entry) { LoadCharacter(slot, entry); });
  _subscriptions += _ui->OnFormationChanged.Subscribe([this](bool use) { _formationController->ChangeFormation(use); });
  // During auto combat, hits go to the action's target; when it stops, aiming again puts them back
  // on the chosen target.
  _subscriptions +=
      _autoCombat->OnAction.Subscribe([this](const auto& action) { _targetingDisplay->SetStruckSlot(action.Target); });
  _subscriptions += _autoCombat->OnStopped.Subscribe([this] { _targetingDisplay->SetTargetingToActiveCharacter(); });
  _subscriptions += _characterSpawner->OnCharacterSelected.Subscribe([this](auto slot) { CharacterCreated(slot); });
  // Runs as its own routine, so initialising ends without waiting for the characters.
  StartRoutine(CreateCharacters());
  co_return;
}

void TestRoomController::Terminate() {
  _environmentSpawner->Terminate();
  SceneBase::Terminate();
}

void TestRoomController::OnDestroy() {
  // None if the scene goes away before `HideScreenLayer` ran.
  if (_screenLayer) _screenLayer->SetActive(true);
}

void TestRoomController::HideScreenLayer() {
  // The cast throws if the service is not a `UiService`. The layer is kept so that `OnDestroy` can
  // show it again.
  _screenLayer = &dynamic_cast<UiService&>(*_uiService).Owner();
  _screenLayer->SetActive(false);
  _uiService->Remove(_uiService->GetById(EnumName(UiId::LoadingOverlay)));
}

Routine TestRoomController::CreateCharacters() {
  const auto context = _data->GetTeamContext();
  _playerTeam->CreateCharacters(*this, context);
  _enemyTeam->CreateCharacters(*this, context);
  co_await WaitSeconds(StartSeconds);

  // Clicks made during the wait count: the display was not listening yet, so it is given the
  // choice as it stands now.
  const auto& target = _interactionController.CurrentTarget();
  _targetingDisplay->Setup(_interactionController, ShownSlot(), target ? target : _enemyTeam->FirstSlot());
  _ui->SetSlotSelected(ShownSlot());
}

void TestRoomController::LoadCharacter(Ref<TestRoomCharacterSlot> slot, CharacterEntry entry) {
  _characterSpawner->LoadCharacter(std::move(slot), entry);
}

void TestRoomController::CharacterCreated(const Ref<TestRoomCharacterSlot>& slot) {
  // A character in another slot leaves the UI alone, but it may be the target, so the aim is
  // renewed either way.
  if (slot == ShownSlot()) _ui->SetSlotSelected(slot);
  _targetingDisplay->SetTargetingToActiveCharacter();
}

Ref<TestRoomCharacterSlot> TestRoomController::ShownSlot() const {
  const auto& selected = _interactionController.CurrentlySelectedSlot();
  // Nothing is selected until the first click or team switch; until then the player's first slot
  // stands in, without being stored as the selection.
  return selected ? selected : _playerTeam->FirstSlot();
}

}  // namespace Zendra::Vantorra::Game::DevTools
