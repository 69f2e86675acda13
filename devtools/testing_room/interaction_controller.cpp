/*
 * Turns slot clicks and the UI's team switch into a selected slot and a target, and tells
 * listeners of the changes. A click on the acting team selects, a click on the other team aims.
 * Each value is stored before its event goes out, so a listener that reads the getter sees the new
 * one.
 */
#include "devtools/testing_room/interaction_controller.h"

#include "devtools/testing_room/ui/test_room_ui.h"

namespace Zendra::Vantorra::Game::DevTools {

void TestRoomInteractionController::Setup(TestRoomUI& ui, Ref<TestRoomTeamController> playerTeam,
                                          Ref<TestRoomTeamController> enemyTeam) {
  // The player's team acts from the start without an event, so choosing it first does nothing and
  // leaves slot and target none.
  _currentSelectedTeam = _playerTeam = std::move(playerTeam);
  _enemyTeam = std::move(enemyTeam);
  _subscriptions += ui.OnTeamChanged.Subscribe([this](bool isPlayerTeam) { SetActiveTeam(isPlayerTeam); });
  for (const auto& team : {_playerTeam, _enemyTeam}) {
    _subscriptions += team->OnSlotClicked.Subscribe([this](auto slot, auto owner) { CharacterClicked(slot, owner); });
  }
}

void TestRoomInteractionController::SetSelectedSlot(const Ref<TestRoomCharacterSlot>& slot) {
  if (slot == _currentlySelectedSlot) return;
  if (_currentlySelectedSlot) _currentlySelectedSlot->SetSlotSelected(false);
  if (slot) slot->SetSlotSelected(true);
  _currentlySelectedSlot = slot;
  OnSelectedSlotChanged(slot);
}

void TestRoomInteractionController::SetSelectedTargetSlot(const Ref<TestRoomCharacterSlot>& slot) {
  if (std::exchange(_currentTarget, slot) != slot) OnTargetChanged(slot);
}

void TestRoomInteractionController::SetSelectedTeam(const Ref<TestRoomTeamController>& team) {
  if (std::exchange(_currentSelectedTeam, team) == team) return;
  OnSelectedTeamChanged(team);
  SetSelectedSlot(team->FirstSlot());
  // The target is the other team's primary slot, so both teams need their `Setup` before the first
  // switch.
  SetSelectedTargetSlot(team->OtherTeam()->Targeting().PrimaryTargetSlot());
}

void TestRoomInteractionController::CharacterClicked(const Ref<TestRoomCharacterSlot>& slot,
                                                     const Ref<TestRoomTeamController>& team) {
  if (team == _currentSelectedTeam) return SetSelectedSlot(slot);
  // A click on the current target aims again too.
  _currentTarget = slot;
  OnTargetChanged(slot);
}

}  // namespace Zendra::Vantorra::Game::DevTools
