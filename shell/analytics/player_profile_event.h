#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <boost/describe.hpp>

#include "commons/guid.h"
#include "foundation/namespaces.h"
#include "platform/container/injected.h"

namespace Zendra::Vantorra::Game {

class ApiGatewayClient;
class ICharacterService;
class IMetricsProvider;
class IPlayerProfileService;
class ISystemInfoAdapter;
struct PlayerResourceCache;

/// What every event says about the player and the device.
struct PlayerProfileEvent {
  int HeroAtMaxRank = 0;
  int PlayerLevel = 0;
  int TotalHero = 0;
  int TotalCollectivePower = 0;
  std::int64_t Energy = 0;
  std::int64_t Hc = 0;
  std::int64_t Sc = 0;
  std::int64_t Xp = 0;
  std::optional<Guid> PlayerId;
  std::optional<std::string> StrongestTeam;
  std::int64_t MemoryInfo = 0;
  int Fps = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerProfileEvent, (),
                      (HeroAtMaxRank, PlayerLevel, TotalHero, TotalCollectivePower, Energy, Hc, Sc, Xp, PlayerId,
                       StrongestTeam, MemoryInfo, Fps))

class PlayerProfileEventFactory {
 public:
  PlayerProfileEventFactory(ApiGatewayClient& gateway, const IMetricsProvider& metrics,
                            const ISystemInfoAdapter& systemInfo, const PlayerResourceCache& balances)
      : _gateway(gateway), _metrics(metrics), _systemInfo(systemInfo), _balances(balances) {}

  /// On the main thread. Blocks on the server, for the player's teams.
  PlayerProfileEvent Create() const;

 private:
  std::optional<std::string> GetStrongestTeam() const;

  ApiGatewayClient& _gateway;
  const IMetricsProvider& _metrics;
  const ISystemInfoAdapter& _systemInfo;
  const PlayerResourceCache& _balances;
  // The character service logs events itself, so it cannot exist before this factory.
  Injected<ICharacterService> _characterService;
  Injected<IPlayerProfileService> _profileService;
};

}  // namespace Zendra::Vantorra::Game
