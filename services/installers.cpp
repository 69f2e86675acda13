/*
 * Tells the container how to build the game's services, one installer for each feature. In a
 * `Single` binding the first type is the one to build, and the types after it are its constructor
 * arguments in order; `As` names the interfaces under which others ask for it. Installers depend
 * on each other's bindings: islands need dungeons, and dungeons need the profile. None of them
 * binds `ApiGatewayClient`, `IAssetBundleService` or the analytics, so the container must get
 * those from elsewhere.
 */
#include "services/installers.h"

#include "foundation/assets/asset_bundle_service.h"
#include "foundation/core/adapters.h"
#include "foundation/loaders/ability_icons_loader.h"
#include "foundation/loaders/character_card_loader.h"
#include "foundation/loaders/character_picture_loaders.h"
#include "foundation/loaders/view_loaders.h"
#include "platform/container/container.h"
#include "services/characters/character_service.h"
#include "services/characters/team_service.h"
#include "services/dungeons/dungeon_service.h"
#include "services/feature_gates/feature_gate_service.h"
#include "services/gateway/api_gateway_client.h"
#include "services/islands/island_service.h"
#include "services/pips/pip_service.h"
#include "services/profile/player_profile_service.h"
#include "services/resources/resource_service.h"
#include "services/shops/gacha_service.h"
#include "services/shops/loot_table_service.h"
#include "services/shops/merchant_service.h"
#include "services/shops/purchase_service.h"
#include "services/time/date_time_service.h"

namespace Zendra::Vantorra::Game {

void CharacterInstaller::InstallBindings(InjectionContainer& container) {
  // `TeamService`, `HeroColorProvider` and `PipService` ask for `ICharacterService`, so without
  // the `As` they would find no binding.
  container.Single<CharacterService, ApiGatewayClient, IResourceService, IHeroAnalytics>().As<ICharacterService>();
  container.Single<TeamService, ApiGatewayClient, ICharacterService>();
  container.Single<AbilityIconsLoader, IAssetBundleService>();
  container.Single<CharacterAvatarIconLoader, IAssetBundleService>();
  // Uses a factory, since the settings come out of a loader and not out of a constructor call with
  // bound arguments.
  container.Single<CharacterViewLoaderSettings>(
      [](InjectionContainer&) { return CharacterViewLoaderSettingsLoader().Load(); });
  container.Single<CharacterViewLoader>();
  container.Single<CharacterIconLoader, IAssetBundleService>().As<ICharacterIconLoader>();
  container.Single<CharacterCardLoader, IAssetBundleService, ObjectInstantiateWrapper>().As<ICharacterCardLoader>();
  container.Single<HeroColorProvider, ICharacterService>();
}

void DateTimeServiceInstaller::InstallBindings(InjectionContainer& container) {
  // The settings come from an asset found by its path, so moving or renaming the asset means
  // changing this string too. `DateTimeService` takes them as its argument.
  container.SingleFromAsset<NetworkTimeSettings>("Settings/NetworkTimeSettings");
  container.Single<DateTimeService, NetworkTimeSettings>();
}

void DungeonInstaller::InstallBindings(InjectionContainer& container) {
  container.Single<DungeonService, ApiGatewayClient, IPlayerProfileService, ILevelStateAnalytics>();
}

void FeatureGateInstaller::InstallBindings(InjectionContainer& container) {
  // The asset is called settings but is bound as the repository type, so a search for the type's
  // name does not find the asset.
  container.SingleFromAsset<FeatureGateRepository>("Settings/FeatureGateSettings");
  container.Single<FeatureGateService, FeatureGateRepository, IPlayerProfileService, DateTimeService>();
}

void GachaInstaller::InstallBindings(InjectionContainer& container) {
  container.Single<GachaService, ApiGatewayClient, IResourceService>();
}

// Asks for the concrete `DungeonService`, which is how `DungeonInstaller` binds it. The service is
// bound under its own interface and under the generic service base, so code that handles services
// by id and model type can get it as well.
void IslandInstaller::InstallBindings(InjectionContainer& container) {
  container.Single<IslandService, ApiGatewayClient, DungeonService, IPlayerProfileService>()
      .As<IIslandService, IServiceBase<std::string, IslandModel>>();
}

void LootTableInstaller::InstallBindings(InjectionContainer& container) {
  container.Single<LootTableService, ApiGatewayClient, IResourceService>();
}

void MerchantInstaller::InstallBindings(InjectionContainer& container) {
  container.Single<MerchantService, ApiGatewayClient, IResourceService>();
}

void PipInstaller::InstallBindings(InjectionContainer& container) {
  container.Single<PipService, ICharacterService, IResourceService>();
}

void PlayerProfileInstaller::InstallBindings(InjectionContainer& container) {
  // Takes nothing but the gateway. `ResourceService` needs the profile service in its constructor,
  // so asking for `IResourceService` here would close a circle; the profile service gets it later,
  // through `InitializeAsync`.
  container.Single<PlayerProfileService, ApiGatewayClient>().As<IPlayerProfileService>();
}

void PurchaseInstaller::InstallBindings(InjectionContainer& container) {
  container
      .Single<PurchaseService, ApiGatewayClient, IPlayerProfileService, IResourceService, ICache, DateTimeService>();
}

// The character, gacha, loot table, merchant, pip and purchase services ask for
// `IResourceService`, so their installers rely on this one.
void ResourceInstaller::InstallBindings(InjectionContainer& container) {
  container
      .Single<ResourceService, ApiGatewayClient, IPlayerProfileService, IResourceAnalytics, PlayerResourceCache,
              DateTimeService>()
      .As<IResourceService>();
}

}  // namespace Zendra::Vantorra::Game
