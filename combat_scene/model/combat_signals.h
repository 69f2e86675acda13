#pragma once

#include "combat_engine/state/combat_state.h"
#include "combat_scene/model/namespaces.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// A wave's presentation starts.
struct WaveStartedSignal {
  bool IsFirstWave = false;
};

/// Fired before an ultimate's animation with false, and after it with true.
struct UltimateAbilitySignal {
  bool EnableUi = false;
};

/// The end screen is about to open.
struct HybridCombatEndedSignal {};

/// A turn, a wave or the battle has ended in the engine; its presentation is still to come.
struct HybridWaveEndedSignal {
  Combat::CombatEventArgs CombatEventArgs;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
