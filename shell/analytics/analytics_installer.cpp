/*
 * Tells the container how to build the analytics services and by which interface each is found.
 * Events enter at the adapter, wait in the scheduler and end at the composite controller, which
 * serves the cloud and the social receiver. Resource changes have a composite of their own, whose
 * parts are given the adapter or the hero analytics.
 */
#include "shell/analytics/analytics_installer.h"

#include "foundation/core/adapters.h"
#include "foundation/utilities/metrics_provider.h"
#include "platform/container/container.h"
#include "services/cloud/telvane_service.h"
#include "services/gateway/api_gateway_client.h"
#include "shell/analytics/analytics_pipeline.h"
#include "shell/analytics/hero_analytics.h"
#include "shell/analytics/level_state_analytics.h"
#include "shell/analytics/player_profile_event.h"
#include "shell/analytics/resource_analytics.h"
#include "shell/analytics/session_analytics.h"

namespace Zendra::Vantorra::Game {
namespace {

// The order of this list is the order in which the receivers get each event. Neither receiver is
// bound by itself; the composite holds them.
std::shared_ptr<IAnalyticsController> CreateCompositeAnalyticsController(InjectionContainer& container) {
  return std::make_shared<CompositeAnalyticsController>(std::vector<std::shared_ptr<IAnalyticsController>>{
      std::make_shared<TelvaneAnalyticsController>(container.Resolve<ITelvaneService>()),
      std::make_shared<SocialAnalyticsController>(std::make_shared<SocialAdapter>())});
}

// The hero part gets `IHeroAnalytics` instead of the adapter, and that service logs through the
// adapter in turn.
std::shared_ptr<IResourceAnalytics> CreateCompositeResourceAnalytics(InjectionContainer& container) {
  auto& adapter = container.Resolve<IAnalyticsAdapter>();
  return std::make_shared<CompositeResourceAnalytics>(std::vector<std::shared_ptr<IResourceAnalytics>>{
      std::make_shared<CurrencyResourceAnalytics>(adapter),
      std::make_shared<HeroResourceAnalytics>(container.Resolve<IHeroAnalytics>()),
      std::make_shared<ItemResourceAnalytics>(adapter)});
}

}  // namespace

void AnalyticsInstaller::InstallBindings(InjectionContainer& container) {
  container.Single<MetricsProvider>().As<IMetricsProvider>();
  container.Single<SystemInfoAdapter>().As<ISystemInfoAdapter>();
  // The types after the first match the constructor's parameters in order, so a change to that
  // constructor needs the same change here.
  container.Single<AnalyticsAdapter, IAnalyticsEventScheduler, PlayerProfileEventFactory>().As<IAnalyticsAdapter>();
  container.Single<IAnalyticsController>(CreateCompositeAnalyticsController);
  // The controller meant here is the composite. `PlayerProfileInjectorProxy` has the same
  // interface but stays inside the adapter: bound here, it would hand each event back to the
  // scheduler in a circle.
  container.Single<AnalyticsEventScheduler, IAnalyticsController>().As<IAnalyticsEventScheduler>();
  container.Single<HeroAnalytics, IAnalyticsAdapter, ApiGatewayClient>().As<IHeroAnalytics>();
  // Lists the adapter alone, because the event factory inside gets its services through `Injected`
  // members.
  container.Single<LevelStateAnalytics, IAnalyticsAdapter>().As<ILevelStateAnalytics>();
  container.Single<IResourceAnalytics>(CreateCompositeResourceAnalytics);
  container.Single<SessionAnalytics, IAnalyticsAdapter>().As<ISessionAnalytics>();
  // Bound without an interface, since the adapter asks for the concrete class.
  container
      .Single<PlayerProfileEventFactory, ApiGatewayClient, IMetricsProvider, ISystemInfoAdapter, PlayerResourceCache>();
  container.Single<PlayerResourceCache>();
  container.SingleOnNewObject<SessionAnalyticsController>().NonLazy();
}

}  // namespace Zendra::Vantorra::Game
