#pragma once

#include <cstdint>

#include "rules/blueprint_repositories.h"
#include "rules/player_repositories.h"

namespace Zendra::Vantorra {

class IResourceCapResolver {
 public:
  virtual ~IResourceCapResolver() = default;
  /// The balance at which recharge stops; 0 for none.
  virtual std::int64_t GetCap(const Resource& resource, const Guid& playerId) = 0;
};

/// A cap grows by one with each of the player's levels.
class ResourceCapResolverBase : public IResourceCapResolver {
 public:
  std::int64_t GetCap(const Resource& resource, const Guid& playerId) override;

 protected:
  virtual Shared<PlayerProfile> GetPlayer(const Guid& playerId) = 0;
};

class ResourceCapResolver final : public ResourceCapResolverBase {
 public:
  explicit ResourceCapResolver(IPlayerProfileRepository& profiles) : _profiles(profiles) {}

 private:
  Shared<PlayerProfile> GetPlayer(const Guid& playerId) override { return _profiles.Get(playerId); }

  IPlayerProfileRepository& _profiles;
};

/// Brings a rechargeable balance up to now. Client and server both run this rule and must agree.
class BalanceUpdater {
 public:
  BalanceUpdater(IReadOnlyResourceRepository& resources, IResourceCapResolver& capResolver)
      : _resources(resources), _capResolver(capResolver) {}

  [[nodiscard]] PlayerResource Update(const PlayerResource& playerResource) const;
  [[nodiscard]] PlayerResource Update(PlayerResource playerResource, const Resource& resource) const;

 private:
  IReadOnlyResourceRepository& _resources;
  IResourceCapResolver& _capResolver;
};

}  // namespace Zendra::Vantorra
