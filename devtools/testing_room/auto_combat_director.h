#pragma once

#include <vector>

#include "commons/event.h"
#include "devtools/testing_room/team_controller.h"

namespace Zendra::Vantorra::Game::DevTools {

class TestRoomUI;

/// Lets the characters play their abilities in turn on random opponents, paced by the timelines' markers.
class TestRoomAutoCombatDirector final : public Component {
 public:
  /// A character that takes part. It plays each of its abilities once before it repeats any.
  class CharacterState {
   public:
    explicit CharacterState(Ref<TestRoomCharacterSlot> slot)
        : Slot(std::move(slot)), _abilities(Slot->GetAbilityData()) {}
    AbilityEntry GetAction();

    Ref<TestRoomCharacterSlot> Slot;

   private:
    void FillActions();

    std::vector<AbilityEntry> _abilities;
    std::vector<AbilityEntry> _stack;
  };

  struct CharacterAction {
    void Execute() const;

    Ref<TestRoomCharacterSlot> Actor;
    Ref<TestRoomCharacterSlot> Target;
    AbilityEntry Ability;
  };

  void Setup(TestRoomUI& ui, Ref<TestRoomTeamController> playerTeam, Ref<TestRoomTeamController> enemyTeam);
  /// Takes effect when the running pause ends.
  void SetAutoCombatActive(bool state);
  /// Shortens every pause from the next one on.
  void SetRemoveTime(float seconds) { _removeTime = seconds; }
  /// An action on another target may begin while the one before it is still playing.
  float PauseBetween(const CharacterAction& current, const CharacterAction& next) const;

  Event<const CharacterAction&> OnAction;
  Event<> OnStopped;

 private:
  Routine Running();
  /// Ends when auto combat is switched, either way.
  Routine Fight();
  std::vector<CharacterState> GetCharacters() const;
  bool CanFight() const;

  Ref<TestRoomTeamController> _playerTeam;
  Ref<TestRoomTeamController> _enemyTeam;
  float _removeTime = 0;
  bool _isRunning = false;
  bool _wasSwitched = false;
  RunningRoutine _routine;
  Subscriptions _controls;

  BOOST_DESCRIBE_CLASS(TestRoomAutoCombatDirector, (Component), (), (), ())
};

}  // namespace Zendra::Vantorra::Game::DevTools
