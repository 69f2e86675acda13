#pragma once

#include <string>
#include <vector>

#include "foundation/namespaces.h"
#include "rules/loot/loot_table.h"

namespace Zendra::Vantorra::Game {

class ApiGatewayClient;
class IResourceService;

/// Tells what a loot table can give.
class LootTableService {
 public:
  LootTableService(ApiGatewayClient& gateway, IResourceService& resourceService)
      : _gateway(gateway), _resourceService(resourceService) {}

  /// Null when there is no such table.
  Shared<LootTable> Get(const std::string& lootTableId) const;
  /// The resource of each top-level item, in order. Groups, and resources without a blueprint, are left out.
  std::vector<Resource> GetPossibleLoot(const std::string& lootTableId) const;

 private:
  ApiGatewayClient& _gateway;
  IResourceService& _resourceService;
};

}  // namespace Zendra::Vantorra::Game
