#include "shell/analytics/screen_events.h"

#include "commons/enums.h"
#include "commons/guards.h"
#include "foundation/core/service_locator.h"
#include "rules/loot/gacha.h"
#include "services/gateway/auth_service.h"
#include "shell/analytics/level_state_analytics.h"

namespace Zendra::Vantorra::Game {

AppStartEvent AppStartEventFactory::Create() {
  const auto& authService = ServiceLocator<AuthService>::Service();
  return {authService.AuthRetryCount(), authService.AuthElapsedMilliseconds()};
}

AutoPlayToggleEvent AutoPlayToggleEventFactory::Create() {
  const LevelStateEventFactory level;
  return {level.LevelId(), level.LevelType(), level.IsAutoPlaying().value_or(false)};
}

ChestOpenedEvent ChestOpenedEventFactory::Create(const Gacha& blueprint, AnalyticsEventSource source) {
  return {blueprint.Name, source, Deref(blueprint.Cost, "The chest's cost").ResourceId};
}

PlayerStateChangedEvent PlayerStateChangedFactory::Create(int level, AnalyticsEventSource analyticsEventSource) {
  return {level, std::string(EnumName(analyticsEventSource))};
}

}  // namespace Zendra::Vantorra::Game
