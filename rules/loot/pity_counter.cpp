/*
 * Counts a player's misses per item in the cache and turns them into a drop bonus. Touch notes a
 * key's earlier value before its first change, and Undo writes those values back.
 */
#include "rules/loot/pity_counter.h"

#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "rules/saturate.h"

namespace Zendra::Vantorra {

int PityCounter::GetCount(const LootTableItem& item) {
  if (item.PityValue == 0) return 0;
  const std::int64_t misses = _cache.Increment(Touch(item), 1, std::nullopt, 0);
  // With PityValue 5 and CountCondition 10, 23 misses give 5 * (23 / 10) = 10. A CountCondition of
  // 0 counts as 1, which avoids dividing by zero.
  const std::int64_t missesPerBonus = item.CountCondition == 0 ? 1 : std::abs(std::int64_t{item.CountCondition});
  return Saturate<int>(WideAmount{item.PityValue} * (misses / missesPerBonus));
}

void PityCounter::Reset(const LootTableItem& item) {
  if (item.PityValue != 0) _cache.Delete(Touch(item));
}

void PityCounter::Undo() {
  // The exchange empties the notes, so a second Undo does nothing.
  for (const auto& [key, count] : std::exchange(_countsBefore, {})) {
    if (count) {
      _cache.Set(key, *count);
    } else {
      _cache.Delete(key);
    }
  }
}

std::string PityCounter::Touch(const LootTableItem& item) {
  std::string key = fmt::format("{}:{}", _playerId, item.Id);
  // Later touches must not overwrite the note, or Undo would restore a value from the middle of
  // the roll.
  if (!_countsBefore.ContainsKey(key)) _countsBefore.Add(key, _cache.Get<std::optional<std::int64_t>>(key));
  return key;
}

}  // namespace Zendra::Vantorra
