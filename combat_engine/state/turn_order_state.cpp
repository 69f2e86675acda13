/*
 * Keeps track of whose turn it is, whom that combatant has selected and what was drawn at random
 * for the turn. Sides are relative: a combatant's type is compared with that of the current
 * combatant, who must therefore be set before targets are selected or drawn. Moving on drops the
 * random picks but leaves the selection and the current combatant for the caller to change.
 */
#include "combat_engine/state/turn_order_state.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "commons/collections/lists.h"
#include "commons/errors.h"
#include "commons/math/random.h"

namespace Zendra::Vantorra::Combat {
namespace {

CombatantList GetSide(const TurnOrderState& turnOrder, bool allies) {
  return Where(turnOrder.Combatants(), [&](const auto* each) { return IsAlly(turnOrder, *each) == allies; });
}

CombatantState& GetSelected(const TurnOrderState& turnOrder, bool ally) {
  return *Single(turnOrder.SelectedCombatants(), [&](const auto* each) { return IsAlly(turnOrder, *each) == ally; });
}

template <class Visitor>
void ForEachTargetable(const TurnOrderState& turnOrder, Visitor visit) {
  // The rule is shown every enemy before it is asked about one, which is why enemies need a second
  // pass and come after the allies.
  TargetableRule enemyRule;
  for (CombatantState* combatant : turnOrder.Combatants()) {
    if (IsAlly(turnOrder, *combatant)) {
      visit(combatant);
    } else {
      enemyRule.Consider(*combatant);
    }
  }
  for (CombatantState* combatant : turnOrder.Combatants()) {
    if (!IsAlly(turnOrder, *combatant) && enemyRule.Allows(*combatant)) visit(combatant);
  }
}

}  // namespace

IRandom& TurnOrderState::Random() const {
  if (!_random) throw NullReferenceException("This battle has no random generator.");
  return *_random;
}

bool TurnOrderState::MoveNext() {
  _randomAliveAlly = _randomDeadAlly = _randomAliveEnemy = nullptr;
  // The position starts at -1, so with three combatants the first three calls return true, for 0,
  // 1 and 2, and the fourth returns false.
  return ++_position < std::ssize(_combatants);
}

void TurnOrderState::SelectCombatants(const Selection& ids) {
  if (!ids) return;
  // Cleared before the ids are matched, so ids that may not be aimed at leave an empty selection
  // rather than the old one.
  _selectedCombatants.clear();
  ForEachTargetable(*this, [&](CombatantState* combatant) {
    if (Contains(*ids, combatant->Combatant().Id)) _selectedCombatants.push_back(combatant);
  });
}

template <class Predicate>
CombatantState* TurnOrderState::GetRandomCombatant(CombatantState*& cached, bool randomPerTurn, Predicate isCandidate) {
  // A pick made without the flag neither uses nor replaces the stored one.
  if (randomPerTurn && cached) return cached;
  const auto count = static_cast<int>(std::ranges::count_if(_combatants, isCandidate));
  if (count == 0) return nullptr;

  // The bound is exclusive, so the last of several candidates is never picked. The server draws the same way.
  int toSkip = Random().Next(0, count - 1);
  // Others do not lower toSkip, as && stops before it. With candidates at places 1, 3 and 4 and a
  // draw of 1, place 1 is skipped and place 3 is picked.
  CombatantState* pick =
      *std::ranges::find_if(_combatants, [&](const auto* each) { return isCandidate(each) && toSkip-- == 0; });
  if (randomPerTurn) cached = pick;
  return pick;
}

CombatantState* TurnOrderState::GetRandomAliveAlly(bool randomPerTurn) {
  return GetRandomCombatant(_randomAliveAlly, randomPerTurn,
                            [this](const auto* each) { return IsAlly(*this, *each) && IsAlive(*each); });
}

CombatantState* TurnOrderState::GetRandomDeadAlly(bool randomPerTurn) {
  return GetRandomCombatant(_randomDeadAlly, randomPerTurn,
                            [this](const auto* each) { return IsAlly(*this, *each) && IsDead(*each); });
}

CombatantState* TurnOrderState::GetRandomAliveEnemy(bool randomPerTurn) {
  return GetRandomCombatant(_randomAliveEnemy, randomPerTurn,
                            [this](const auto* each) { return !IsAlly(*this, *each) && IsAlive(*each); });
}

bool IsAlly(const TurnOrderState& turnOrder, const CombatantState& combatant) {
  const CombatantState* current = turnOrder.CurrentCombatant();
  if (!current) throw NullReferenceException("There is no current combatant.");
  // The current combatant counts as its own ally, and the dead keep their side.
  return combatant.Type() == current->Type();
}

CombatantList GetAllies(const TurnOrderState& turnOrder) { return GetSide(turnOrder, true); }

CombatantList GetEnemies(const TurnOrderState& turnOrder) { return GetSide(turnOrder, false); }

CombatantList GetTargetable(const TurnOrderState& turnOrder) {
  CombatantList targetable;
  ForEachTargetable(turnOrder, [&](CombatantState* combatant) { targetable.push_back(combatant); });
  return targetable;
}

CombatantState& GetSelectedAlly(const TurnOrderState& turnOrder) { return GetSelected(turnOrder, true); }

CombatantState& GetSelectedEnemy(const TurnOrderState& turnOrder) { return GetSelected(turnOrder, false); }

CombatantState& GetCombatantByTurnOrder(const TurnOrderState& turnOrder, int index) {
  const CombatantState* current = turnOrder.CurrentCombatant();
  CombatantList order = turnOrder.Combatants();
  // A current combatant who has died stays in, since the place is counted from it.
  std::erase_if(order, [&](const auto* each) { return IsDead(*each) && each != current; });

  const auto found = std::ranges::find(order, current);
  // In the order A, B, C, D with B dead and C current, A, C, D remain; two turns on from C is
  // position 1 + 2 = 3, and 3 % 3 = 0 gives A. A negative index reaches back only to the start of
  // the list.
  const std::ptrdiff_t position = found - order.begin() + index;
  if (found == order.end() || position < 0) {
    throw ArgumentOutOfRangeException("index", "There is no combatant at that place in the turn order.");
  }
  return *order[static_cast<std::size_t>(position) % order.size()];
}

CombatantState* GetCombatant(const TurnOrderState& turnOrder, const Guid& id) {
  return GetCombatant(turnOrder.Combatants(), id);
}

}  // namespace Zendra::Vantorra::Combat
