/*
 * Holds the choice of acting team, slot and target, and changes it through setters that raise the
 * matching events.
 */
#pragma once

#include "commons/event.h"
#include "devtools/testing_room/team_controller.h"

namespace Zendra::Vantorra::Game::DevTools {

class TestRoomUI;

/// Keeps which team acts, which of its slots is selected, and at whom that one aims.
class TestRoomInteractionController {
 public:
  void Setup(TestRoomUI& ui, Ref<TestRoomTeamController> playerTeam, Ref<TestRoomTeamController> enemyTeam);

  /// Both are none until the first choice.
  const Ref<TestRoomCharacterSlot>& CurrentlySelectedSlot() const { return _currentlySelectedSlot; }
  const Ref<TestRoomCharacterSlot>& CurrentTarget() const { return _currentTarget; }

  void SetSelectedSlot(const Ref<TestRoomCharacterSlot>& slot);
  void SetSelectedTargetSlot(const Ref<TestRoomCharacterSlot>& slot);
  void SetSelectedTeam(const Ref<TestRoomTeamController>& team);
  void SetActiveTeam(bool playerTeam) { SetSelectedTeam(playerTeam ? _playerTeam : _enemyTeam); }

  // Raised after the old slot was deselected and the new one selected; the same slot again raises
  // nothing.
  Event<Ref<TestRoomCharacterSlot>> OnSelectedSlotChanged;
  // A click raises this even for the current target, while `SetSelectedTargetSlot` stays quiet
  // when nothing changes.
  Event<Ref<TestRoomCharacterSlot>> OnTargetChanged;
  // Raised before slot and target follow, so a listener still reads the former team's choice from
  // the getters.
  Event<Ref<TestRoomTeamController>> OnSelectedTeamChanged;

 private:
  void CharacterClicked(const Ref<TestRoomCharacterSlot>& slot, const Ref<TestRoomTeamController>& team);

  Ref<TestRoomTeamController> _playerTeam;
  Ref<TestRoomTeamController> _enemyTeam;
  Ref<TestRoomTeamController> _currentSelectedTeam;
  Ref<TestRoomCharacterSlot> _currentlySelectedSlot;
  Ref<TestRoomCharacterSlot> _currentTarget;
  Subscriptions _subscriptions;
};

}  // namespace Zendra::Vantorra::Game::DevTools
