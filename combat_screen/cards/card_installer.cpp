/*
 * Registers what cards need in the container: their signals, gesture handlers, object pools, view
 * factory and icon provider. The signal bus must be resolvable beforehand, because it is fetched
 * during installation.
 */
#include "combat_screen/cards/card_installer.h"

#include "combat_screen/cards/ability_type_sprites.h"
#include "combat_screen/cards/card_view_pool_adapter.h"
#include "commons/guards.h"
#include "foundation/core/adapters.h"
#include "platform/container/container.h"
#include "platform/container/signal_bus.h"
#include "services/characters/character_service.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

template <class T>
void BindPoolFactory(InjectionContainer& container) {
  // The type arguments after the first name what the pool factory depends on; none of them is
  // bound in this installer.
  container
      .Single<SceneObjectPoolFactory<T>, IInjectionContainerAdapter, SceneObjectPoolContainer, SceneObjectDestroyer>();
}

}  // namespace

void CardInstaller::InstallBindings(InjectionContainer& container) {
  SignalBus& signalBus = container.Resolve<SignalBus>();
  signalBus.Declare<CardTapSignal>();
  signalBus.Declare<CardLongTapSignal>();

  container.Single<DragHandler>();
  container.Single<TapHandler, SignalBus>();
  BindPoolFactory<CardView>(container);
  BindPoolFactory<CardCharacterPose>(container);
  // `ICharacterCardLoader` and `HeroColorProvider` must be bound elsewhere, while the other
  // dependencies are bound in this method.
  container
      .Single<CardViewPoolAdapterFactory, SceneObjectPoolFactory<CardView>, SceneObjectPoolFactory<CardCharacterPose>,
              ICharacterCardLoader, DragHandler, HeroColorProvider, IAbilityTypeSpriteProvider>();
  // Bound through a function because the provider is a loaded asset, not an object built from
  // dependencies.
  container.Single<IAbilityTypeSpriteProvider>([](InjectionContainer&) {
    return VerifyNotNull(AbilityTypeSpriteProviderLoader().Load(), "AbilityTypeSpriteProvider");
  });
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
