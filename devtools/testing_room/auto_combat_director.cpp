/*
 * Plays automatic turns with two nested routines. `Running` loops while `_isRunning` is set and
 * enters `Fight` when both teams can act. `Fight` plans one action ahead, since the pause after an
 * action depends on the next one's target. `_wasSwitched` ends a fight, so that the next starts
 * with a new list of characters. `Setup` must come first, because the teams are used unchecked.
 */
#include "devtools/testing_room/auto_combat_director.h"

#include <algorithm>
#include <map>

#include "commons/guid.h"
#include "devtools/testing_room/ui/test_room_ui.h"
#include "platform/assets/register_type.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game::DevTools {

namespace {

TestRoomAutoCombatDirector::CharacterAction Plan(TestRoomAutoCombatDirector::CharacterState& state) {
  const auto opponents = state.Slot->BelongsToTeam()->OtherTeam()->Targeting().GetAllFilledSlots();
  return {state.Slot, opponents.at(RandomInt(0, static_cast<int>(opponents.size()))), state.GetAction()};
}

}  // namespace

REGISTER_TYPE(TestRoomAutoCombatDirector);

AbilityEntry TestRoomAutoCombatDirector::CharacterState::GetAction() {
  // Refilling only an empty stack plays every ability once per round. `GetCharacters` leaves out
  // characters without abilities, for whom `at` would throw.
  if (_stack.empty()) FillActions();
  AbilityEntry top = _stack.at(_stack.size() - 1);
  _stack.pop_back();
  return top;
}

void TestRoomAutoCombatDirector::CharacterState::FillActions() {
  // Sorting by fresh random keys shuffles the abilities.
  std::multimap<Guid, AbilityEntry> shuffled;
  for (const AbilityEntry& ability : _abilities) shuffled.emplace(Guid::NewGuid(), ability);
  for (const auto& [key, ability] : shuffled) _stack.push_back(ability);
}

void TestRoomAutoCombatDirector::CharacterAction::Execute() const {
  // The target comes first, as `PlayAbility` builds its result from it.
  Actor->SetTarget(Target, Target->BelongsToTeam());
  Actor->PlayAbility(Ability.Index);
}

void TestRoomAutoCombatDirector::Setup(TestRoomUI& ui, Ref<TestRoomTeamController> playerTeam,
                                       Ref<TestRoomTeamController> enemyTeam) {
  _playerTeam = std::move(playerTeam);
  _enemyTeam = std::move(enemyTeam);
  _controls += ui.OnAutoCombatSet.Subscribe([this](bool state) { SetAutoCombatActive(state); });
  _controls += ui.OnTimeOffsetChanged.Subscribe([this](float seconds) { SetRemoveTime(seconds); });
}

void TestRoomAutoCombatDirector::SetAutoCombatActive(bool state) {
  if (std::exchange(_isRunning, state) == state) return;
  _wasSwitched = true;
  // Switching off and on within one pause finds the routine still running, so no second one
  // starts; the old one begins a new fight.
  if (state && !_routine.IsRunning()) _routine = StartRoutine(Running());
}

float TestRoomAutoCombatDirector::PauseBetween(const CharacterAction& current, const CharacterAction& next) const {
  // With start 1, duration 2 and a next start of 0.5, the pause is 3 on the same target and 2.5 on
  // another, before `_removeTime` is taken off.
  float pause = current.Ability.Data.AutoCombatStart + current.Ability.Data.AutoCombatDuration;
  if (current.Target != next.Target) pause -= next.Ability.Data.AutoCombatStart;
  return std::max(pause - _removeTime, 0.0f);
}

Routine TestRoomAutoCombatDirector::Running() {
  while (_isRunning) {
    _wasSwitched = false;
    if (CanFight()) {
      co_await Fight();
    } else {
      // Waiting a frame keeps the loop from spinning without end.
      co_await NextFrame();
    }
  }
  OnStopped();
}

Routine TestRoomAutoCombatDirector::Fight() {
  auto characters = GetCharacters();
  CharacterAction next = Plan(characters.front());
  // Starts at 1 because character 0 is already planned; three characters then follow as 1, 2, 0.
  for (std::size_t turn = 1; !_wasSwitched && CanFight(); ++turn) {
    const CharacterAction current = std::exchange(next, Plan(characters[turn % characters.size()]));
    const float pause = PauseBetween(current, next);
    OnAction(current);
    current.Execute();
    co_await (pause > 0 ? WaitSeconds(pause) : NextFrame());
  }
}

std::vector<TestRoomAutoCombatDirector::CharacterState> TestRoomAutoCombatDirector::GetCharacters() const {
  std::vector<CharacterState> characters;
  for (std::size_t i = 0; i < std::max(_playerTeam->Slots().size(), _enemyTeam->Slots().size()); ++i) {
    // Alternates the teams: two player slots and one enemy slot give player, enemy, player.
    for (const auto& team : {_playerTeam, _enemyTeam}) {
      const auto& slots = team->Slots();
      if (i < slots.size() && !slots[i]->GetAbilityData().empty()) characters.emplace_back(slots[i]);
    }
  }
  return characters;
}

bool TestRoomAutoCombatDirector::CanFight() const {
  return _playerTeam->Targeting().GetPrimaryTarget() && _enemyTeam->Targeting().GetPrimaryTarget() &&
         !GetCharacters().empty();
}

}  // namespace Zendra::Vantorra::Game::DevTools
