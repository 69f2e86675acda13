/*
 * Puts the clock keeper and its clocks behind adapters and registers the keeper with the
 * container.
 */
#include "combat_scene/clock/clock_adapters.h"

#include "commons/guards.h"
#include "platform/container/container.h"

namespace Zendra::Vantorra::Game::Core::Combats {

std::shared_ptr<IGlobalClock> ClockKeeperAdapter::GetClock(const std::string& id) const {
  // A new adapter is made at each call, so two requests for one id give different objects.
  return std::make_shared<GlobalClockAdapter>(_keeper->GetClock(VerifyNotEmpty(id, "id")));
}

void ClockKeeperInstaller::InstallBindings(InjectionContainer& container) {
  container.SingleFromTemplate<ClockKeeper>("Combat/ClockKeeper").NonLazy();
  container.Single<ClockKeeperAdapter, ClockKeeper>().As<IClockKeeperAdapter>();
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
