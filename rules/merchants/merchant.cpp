/*
 * Turns a player level into a tier: level 9 gives tier 1, level 10 gives tier 2.
 */
#include "rules/merchants/merchant.h"

#include "commons/collections/lists.h"

namespace Zendra::Vantorra {

const std::string& Merchant::GetLootTable(int playerLevel) const {
  const int tier = playerLevel / 10 + 1;
  return Single(LootTables, [&](const MerchantLootTable& table) { return table.Tier == tier; }).LootTableId;
}

}  // namespace Zendra::Vantorra
