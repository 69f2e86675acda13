/*
 * Sorts fighters by their current speed, then rearranges each group of equals so that the two
 * types alternate.
 */
#include "combat_engine/classic/turn_order_strategy.h"

#include <algorithm>
#include <functional>

#include "commons/collections/odd_even_sorter.h"

namespace Zendra::Vantorra::Combat::Classic {

CombatantList TurnOrderStrategy::Execute(CombatantList combatants) {
  const auto speed = [](const CombatantState* combatant) { return combatant->CurrentStats().Get(Stat::Speed); };
  // Brings equal speeds next to each other, which the grouping below relies on.
  std::ranges::stable_sort(combatants, std::greater(), speed);

  const OddEvenSorter<CombatantState*, CombatantType> sorter(&CombatantState::Type, CombatantType::Player,
                                                             CombatantType::Npc);
  // Speeds 9, 9, 7 give the groups 9, 9 and 7. Each group holds at least `*first`, so the loop
  // always moves on; `out` is the place just after the group copied back.
  for (auto first = combatants.begin(); first != combatants.end();) {
    const auto last = std::find_if(first, combatants.end(), [&](auto* each) { return speed(each) != speed(*first); });
    CombatantList equallyFast(first, last);
    sorter.Sort(equallyFast);
    first = std::ranges::copy(equallyFast, first).out;
  }
  return combatants;
}

}  // namespace Zendra::Vantorra::Combat::Classic
