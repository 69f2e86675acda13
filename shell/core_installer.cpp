/*
 * Fills the container with the services of the whole game. It binds a few shared objects directly,
 * then lets each area's installer add its own, and finally makes the container reachable through
 * the service locator.
 */
#include "shell/core_installer.h"

#include "combat_scene/clock/clock_adapters.h"
#include "combat_scene/scenes/combat_installer.h"
#include "combat_screen/cards/card_installer.h"
#include "foundation/assets/assets_downloader.h"
#include "foundation/core/adapters.h"
#include "foundation/core/service_locator.h"
#include "foundation/installers.h"
#include "platform/container/signal_bus.h"
#include "screens/labyrinth/labyrinth_service.h"
#include "screens/photo_studio/photo_studio_service.h"
#include "services/cloud/telvane_service.h"
#include "services/device/quality_settings_service.h"
#include "services/ftue/ftue_service.h"
#include "services/gateway/api_gateway_installer.h"
#include "services/installers.h"
#include "services/shops/memory_cache.h"
#include "services/state/global_state_service.h"
#include "shell/analytics/analytics_installer.h"
#include "shell/audio/audio_loader.h"
#include "shell/startup/bootstrapper.h"

namespace Zendra::Vantorra::Game::Shell {

void CoreInstaller::InstallBindings(InjectionContainer& container) {
  container.Single<SignalBus>();
  container.Single<GlobalStateService>();
  container.Single<InjectionContainerAdapter>().As<IInjectionContainerAdapter>();
  container.Single<MemoryCacheWrapper>().As<ICache>();
  container.PerRequest<BootstrapperOverlay>();
  // A factory, so that each part is made by the container: the overlay is created through it, with
  // its own dependencies resolved, and handed to the one Bootstrapper.
  container.Single<Bootstrapper>([](InjectionContainer& services) {
    return std::make_shared<Bootstrapper>(services.Create<BootstrapperOverlay>());
  });

  // Services are initialised in the order in which they are bound.
  container.Install<AnalyticsInstaller>();
  container.Install<ApiGatewayInstaller>();
  // Brings in AudioLoader, whose initialisation makes the sound host. A service bound earlier is
  // initialised before that and cannot yet count on AudioWrapper::Instance(). The path provider
  // bound here needs an IAssetPathProvider, which AudioInstaller does not bind itself.
  container.Install<AudioInstaller>();
  container.Install<TelvaneInstaller>();
  container.Install<AssetsInstaller>();
  container.Single<QualitySettingsService>();
  container.Install<CommonsInstaller>();
  container.Install<PhotoStudioInstaller>();
  container.Install<UiInstaller>();
  container.Install<Core::Combats::ClockKeeperInstaller>();
  container.Install<Core::Combats::CardInstaller>();
  container.Install<Core::Combats::CombatInstaller>();

  container.Install<IslandInstaller>();
  container.Install<Screens::LabyrinthInstaller>();

  container.Install<CharacterInstaller>();
  container.Install<DungeonInstaller>();
  container.Install<FeatureGateInstaller>();
  container.Install<FtueInstaller>();
  container.Install<GachaInstaller>();
  container.Install<LootTableInstaller>();
  container.Install<MerchantInstaller>();
  container.Install<PipInstaller>();
  container.Install<PlayerProfileInstaller>();
  container.Install<PurchaseInstaller>();
  container.Install<ResourceInstaller>();
  container.Install<DateTimeServiceInstaller>();

  // Comes last, so that code reaching the container this way finds the bindings above in place.
  // The locator is given an address, so the container must outlive its users.
  ServiceLocator<InjectionContainer>::SetService(&container);
}

}  // namespace Zendra::Vantorra::Game::Shell
