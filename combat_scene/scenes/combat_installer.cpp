/*
 * Binds what the battle scene and its screen share, and declares the signals that travel between
 * them. It must run before anything asks the container for these types.
 */
#include "combat_scene/scenes/combat_installer.h"

#include "combat_scene/environment/environment_loader.h"
#include "combat_scene/model/action_gate.h"
#include "combat_scene/model/combat_service.h"
#include "combat_scene/model/combat_signals.h"
#include "combat_scene/presentation/camera_movement.h"
#include "combat_screen/cards/card_effect_factory.h"
#include "combat_screen/counters/moves_counter_presenter.h"
#include "combat_screen/deck/deck_presenter.h"
#include "foundation/loaders/built_in_loaders.h"
#include "foundation/messaging/messenger_service.h"
#include "platform/container/container.h"
#include "platform/container/signal_bus.h"

namespace Zendra::Vantorra::Game::Core::Combats {

void CombatInstaller::InstallBindings(InjectionContainer& container) {
  // One instance for all, so that what the scene sets, such as whether cards can be played, is
  // what the presenters see.
  container.Single<CombatService>();
  // The scene runs its actions through this gate and the wave listener waits on it for idleness,
  // which works only if both hold the same one.
  container.Single<ActionGate>();
  container.Single<StatusEffectsIconLoader>().As<IStatusEffectsIconLoader>();
  container.PerRequest<DeckPresenter, CombatService, IMessengerService, SignalBus>().As<IDeckPresenter>();
  container.PerRequest<CombatCameraMovementPresenter, CombatService>().As<ICombatCameraMovementPresenter>();
  container.PerRequest<MovesCounterPresenter, CombatService, IMessengerService>().As<IMovesCounterPresenter>();
  container.Single<CardEffectFactory>().As<ICardEffectFactory>();

  // The bus is not bound here, so the container must already be able to supply it.
  SignalBus& signals = container.Resolve<SignalBus>();
  signals.Declare<WaveStartedSignal>();
  signals.Declare<UltimateAbilitySignal>();
  signals.Declare<HybridCombatEndedSignal>();
  // Fired by HybridWaveEndListener.
  signals.Declare<HybridWaveEndedSignal>();

  container.Single<EnvironmentLoader, IAssetPathProvider, IAssetBundleFactory>().As<IEnvironmentLoader>();
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
