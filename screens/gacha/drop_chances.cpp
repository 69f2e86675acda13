/*
 * Turns the weights of a loot table into percentages and shows one of them in a list entry. The
 * weights are summed in a first pass and divided in a second, because the total is known only at
 * the end.
 */
#include "screens/gacha/drop_chances.h"

#include <fmt/format.h>

#include <cstdint>
#include <map>

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(GachaDropChanceView);

std::vector<DropChance> CalculateDropChances(const LootTable& lootTable) {
  std::vector<DropChance> chances;
  std::map<std::string, std::int64_t> dropValues;
  std::int64_t total = 0;
  for (const LootTableItem& item : lootTable.Items) {
    total += item.DropValue;
    // The weight is already in the total by now: A with 1, A with 1 and an unnamed item with 2
    // give A 50.0%.
    if (item.ResourceId.empty()) continue;
    if (!dropValues.contains(item.ResourceId)) chances.push_back({item.ResourceId, {}});
    dropValues[item.ResourceId] += item.DropValue;
  }
  for (DropChance& chance : chances) {
    // Weights that add up to zero give 0.0% instead of a division by zero.
    const float share = total == 0 ? 0 : static_cast<float>(dropValues[chance.ResourceId]) / static_cast<float>(total);
    chance.Text = fmt::format("{:.1f}%", share * 100);
  }
  return chances;
}

void GachaDropChanceView::Setup(std::shared_ptr<Sprite> icon, std::string text) {
  _iconImage->SetSprite(std::move(icon));
  _text->SetText(std::move(text));
}

}  // namespace Zendra::Vantorra::Game::Screens
