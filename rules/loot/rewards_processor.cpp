/*
 * Picks loot from a list of items. Each pass sorts the unclaimed items by drop behaviour, gives at
 * most one weighted pick, then rolls every chance item alone. An item with nested items starts a
 * pass over those instead of paying out itself. Results, claims and pity counts build up across
 * passes, so an earlier pass influences later ones.
 */
#include "rules/loot/rewards_processor.h"

#include <utility>

#include "commons/collections/lists.h"
#include "rules/saturate.h"

namespace Zendra::Vantorra {

namespace {

// Not a plain getter: with a pity counter each call counts one more consideration of the item, so
// call it just once per item and draw.
WideAmount DropValueOf(const LootTableItem& item, IPityCounter* pityCounter) {
  return WideAmount{item.DropValue} + (pityCounter ? pityCounter->GetCount(item) : 0);
}

// Among equal sums this finds whichever it meets first, which `std::lower_bound` would not.
std::size_t BinarySearch(const std::vector<int>& sums, int value) {
  std::ptrdiff_t low = 0;
  std::ptrdiff_t high = std::ssize(sums) - 1;
  while (low <= high) {
    const std::ptrdiff_t middle = low + (high - low) / 2;
    if (sums[middle] == value) return middle;
    if (sums[middle] < value) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  // With no equal sum, low is the first index whose sum exceeds the value. For sums 10, 40, 100
  // the value 10 finds index 0, and 11 ends at index 1.
  return low;
}

}  // namespace

void RewardList::Add(const std::string& resourceId, int quantity) {
  // Keeps one entry per resource, in the order of first drop: 5 and then 3 of the same resource
  // become a single 8.
  if (auto* entry = FindFirst(_entries, [&](const ResourceQuantity& each) { return each.ResourceId == resourceId; })) {
    entry->Quantity = Saturate<int>(WideAmount{entry->Quantity} + quantity);
  } else {
    _entries.push_back({resourceId, quantity});
  }
}

void RewardList::Add(std::span<const ResourceQuantity> rewards) {
  for (const ResourceQuantity& reward : rewards) Add(reward.ResourceId, reward.Quantity);
}

void RewardList::Multiply(int multiplier) {
  // A multiplier of zero leaves the quantities as they were rolled; it does not clear them.
  if (multiplier == 0) return;
  for (ResourceQuantity& entry : _entries) entry.Quantity = Saturate<int>(WideAmount{entry.Quantity} * multiplier);
}

void LootTables::Result::Add(const LootTableItem& item, int quantity) {
  Rewards.Add(item.ResourceId, quantity);
  // RewardRoller later stores these as ClaimedItem records, which keep the item out of the
  // player's future rolls.
  if (item.ClaimableOnlyOnce) UniqueClaims.push_back(item);
}

// Answers null for an empty list, which RunPass takes as no weighted drop.
const LootTableItem* WeightedRandomizer::Execute(std::span<const LootTableItem* const> items) const {
  if (items.empty()) return nullptr;
  std::vector<int> cumulativeWeights;
  int totalWeight = 0;
  for (const LootTableItem* item : items) {
    // Saturating holds the running sum at the int limit instead of letting it overflow.
    totalWeight = Saturate<int>(totalWeight + DropValueOf(*item, _pityCounter));
    cumulativeWeights.push_back(totalWeight);
  }
  const LootTableItem* picked = items[BinarySearch(cumulativeWeights, _random.Next(1, totalWeight))];
  // Only the picked item loses its count; the others keep the miss just counted and grow likelier
  // if they have a positive PityValue.
  if (_pityCounter) _pityCounter->Reset(*picked);
  return picked;
}

void ChancedRandomizer::Execute(std::span<const LootTableItem* const> items,
                                const std::function<void(const LootTableItem&)>& onDrop) const {
  for (const LootTableItem* item : items) {
    const int roll = _random.Next(0, 99);
    // A DropValue of 30 drops on a roll of 70, since 30 < 30 is false, but not on 69, where 30 <
    // 31 holds. Any pity bonus raises the left side.
    if (DropValueOf(*item, _pityCounter) < 100 - roll) continue;
    if (_pityCounter) _pityCounter->Reset(*item);
    onDrop(*item);
  }
}

// The randomizers borrow a raw pointer from _pityCounter, so it must be initialised before them.
// Members follow their declaration order, whatever the order in this list.
RewardsProcessor::RewardsProcessor(std::vector<LootTableItem> items, IRandom& random,
                                   std::unique_ptr<IPityCounter> pityCounter, std::vector<Guid> alreadyClaimed)
    : _items(std::move(items)),
      _random(random),
      _pityCounter(std::move(pityCounter)),
      _claimed(std::move(alreadyClaimed)),
      _weighted(random, _pityCounter.get()),
      _chanced(random, _pityCounter.get()) {}

// Answers a reference to the accumulated result, so a second call on the same processor adds to
// the first one's loot.
const LootTables::Result& RewardsProcessor::Process(int numberOfTimes) {
  for (int pass = 0; pass < numberOfTimes; ++pass) RunPass(_items);
  return _result;
}

void RewardsProcessor::UndoPity() {
  if (_pityCounter) _pityCounter->Undo();
}

void RewardsProcessor::RunPass(const std::vector<LootTableItem>& items) {
  std::vector<const LootTableItem*> weightedItems;
  std::vector<const LootTableItem*> chancedItems;
  for (const LootTableItem& item : items) {
    // Claimed items are dropped before any draw, so they take no share of the weights and their
    // pity does not advance.
    if (Contains(_claimed, item.Id)) continue;
    // The pointers stay valid through the pass because nothing alters the item lists; claims go to
    // a separate list.
    if (item.DropBehaviour == LootTables::Behaviour::Weight) weightedItems.push_back(&item);
    if (item.DropBehaviour == LootTables::Behaviour::Chance) chancedItems.push_back(&item);
  }
  if (const LootTableItem* picked = _weighted.Execute(weightedItems)) Give(*picked);
  _chanced.Execute(chancedItems, [this](const LootTableItem& item) { Give(item); });
}

void RewardsProcessor::Give(const LootTableItem& item) {
  // A group's own resource and amounts are not used. Its nested items get a full pass with their
  // own weighted pick and chance rolls.
  if (!item.Items.empty()) return RunPass(item.Items);
  _result.Add(item, _random.Next(item.MinAmount, item.MaxAmount));
  // Noted at once, so that a later pass of the same roll cannot give the item again.
  if (item.ClaimableOnlyOnce) _claimed.push_back(item.Id);
}

}  // namespace Zendra::Vantorra
