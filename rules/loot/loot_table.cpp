/*
 * Merges two loot results by appending the second's lists to the first's.
 */
#include "rules/loot/loot_table.h"

namespace Zendra::Vantorra {

namespace {

template <class List>
std::optional<List> Join(std::optional<List> first, const std::optional<List>& second) {
  // The result is unset only when both lists are. Nothing is summed: a resource in both appears
  // twice.
  if (!first) return second;
  if (second) first->insert(first->end(), second->begin(), second->end());
  return first;
}

}  // namespace

LootResults LootResults::Merge(const LootResults& first, const LootResults& second) {
  return {Join(first.Rewards, second.Rewards), Join(first.AffectedResources, second.AffectedResources)};
}

}  // namespace Zendra::Vantorra
