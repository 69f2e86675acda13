/*
 * Brings a player's resource up to date and works out its cap on the client, by running the rules
 * against the one player passed in. Each call builds its own cap resolver around that player, so
 * nothing is remembered between calls.
 */
#pragma once

#include <cstdint>

#include "foundation/namespaces.h"
#include "rules/economy/recharge.h"

namespace Zendra::Vantorra::Game {

/// Advances recharge between the server's answers, by the server's own rule.
class BalanceUpdaterClient {
 public:
  explicit BalanceUpdaterClient(IReadOnlyResourceRepository& resources) : _resources(resources) {}
  virtual ~BalanceUpdaterClient() = default;

  // The record passed in stays as it was and the advanced one is returned, so dropping the result
  // loses the update.
  [[nodiscard]] virtual PlayerResource Update(const PlayerResource& playerResource, const PlayerProfile& player) {
    ClientResourceCapResolver resolver(player);
    return BalanceUpdater(_resources, resolver).Update(playerResource);
  }

  virtual std::int64_t GetCap(const Resource& resource, const PlayerProfile& player) {
    return ClientResourceCapResolver(player).GetCap(resource, player.Id);
  }

 private:
  /// A client knows only its own player.
  class ClientResourceCapResolver final : public ResourceCapResolverBase {
   public:
    explicit ClientResourceCapResolver(const PlayerProfile& player) : _player(player) {}

   private:
    // Ignores the id and gives a copy of the held player, which may outlive the resolver.
    Shared<PlayerProfile> GetPlayer(const Guid&) override { return std::make_shared<PlayerProfile>(_player); }

    // Borrowed, so a resolver must not outlive the profile it was built from.
    const PlayerProfile& _player;
  };

  IReadOnlyResourceRepository& _resources;
};

}  // namespace Zendra::Vantorra::Game
