#include "shell/analytics/player_profile_event.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "foundation/core/adapters.h"
#include "foundation/utilities/metrics_provider.h"
#include "services/analytics/analytics_loggers.h"
#include "services/characters/character_service.h"
#include "services/gateway/api_gateway_client.h"
#include "services/profile/player_profile_service.h"

namespace Zendra::Vantorra::Game {

PlayerProfileEvent PlayerProfileEventFactory::Create() const {
  const auto heroes = _characterService->GetHeroes();
  const auto isAtMaxRank = [](const auto& hero) {
    return hero->IsUnlocked() && hero->Owned().Stars == CharacterModel::MaxStarRank;
  };
  PlayerProfileEvent event{.HeroAtMaxRank = static_cast<int>(std::ranges::count_if(heroes, isAtMaxRank)),
                           .TotalHero = static_cast<int>(heroes.size()),
                           .TotalCollectivePower = _characterService->GetCollectionPower().ToInt(),
                           .Energy = _balances.CampaignEnergy,
                           .Hc = _balances.HardCurrency,
                           .Sc = _balances.SoftCurrency,
                           .Xp = _balances.PlayerExperience,
                           .StrongestTeam = GetStrongestTeam(),
                           .MemoryInfo = _systemInfo.GetSystemMemorySize(),
                           .Fps = _metrics.GetCurrentFps()};
  if (const auto& profile = _profileService->PlayerProfileModel().PlayerProfile()) {
    event.PlayerLevel = profile->Level;
    event.PlayerId = profile->Id;
  }
  return event;
}

std::optional<std::string> PlayerProfileEventFactory::GetStrongestTeam() const {
  std::optional<std::string> strongest;
  int highestPower = 0;
  for (const auto& team : _gateway.PlayerTeamClient().Get()) {
    const auto members = WithoutAbsent(
        Select(team.CombatantIds, [&](const Guid& id) { return _characterService->GetByCombatantId(id); }));
    const int power = ICharacterService::CalculateCombinedPower(members).ToInt();
    if (strongest && power < highestPower) continue;
    highestPower = power;
    strongest =
        fmt::to_string(fmt::join(Select(members, [](const auto& hero) { return hero->Blueprint().Name; }), ","));
  }
  return strongest;
}

}  // namespace Zendra::Vantorra::Game
