/*
 * Looks up loot tables among the blueprints and turns a table's items into the resources that it
 * can give.
 */
#include "services/shops/loot_table_service.h"

#include "services/gateway/api_gateway_client.h"
#include "services/resources/resource_service.h"

namespace Zendra::Vantorra::Game {

Shared<LootTable> LootTableService::Get(const std::string& lootTableId) const {
  return _gateway.Blueprints().LootTableRepository().Get(lootTableId);
}

std::vector<Resource> LootTableService::GetPossibleLoot(const std::string& lootTableId) const {
  const auto table = GetNonNull(_gateway.Blueprints().LootTableRepository(), lootTableId);
  std::vector<Resource> loot;
  for (const auto& resource : _resourceService.GetRange(Select(table->Items, &LootTableItem::ResourceId))) {
    // `GetRange` makes a model even for an unknown id, so this test has to come before `Blueprint`
    // is read.
    if (resource->HasBlueprint()) loot.push_back(resource->Blueprint());
  }
  return loot;
}

}  // namespace Zendra::Vantorra::Game
