#pragma once

#include "combat_engine/ai/ai_strategy.h"
#include "combat_engine/classic/combat_manager.h"
#include "combat_engine/hybrid/combat_manager.h"

namespace Zendra::Vantorra::Combat {

struct AutoBattleOptions {
  /// How the heroes play. The enemies always play `Normal`.
  AiBehaviour PlayerBehaviour = AiBehaviour::Normal;
  /// Two sides that out-heal each other would never finish: after this many actions the battle stays `Undecided`.
  int MaxActions = 5000;
};

/// Lets the AI play both sides of an initialised battle. `GetCombatActions` then gives a log that `Replay` accepts.
BattleOutcome PlayWithAi(Hybrid::CombatManager& manager, const AutoBattleOptions& options = {});
BattleOutcome PlayWithAi(Classic::CombatManager& manager, const AutoBattleOptions& options = {});

}  // namespace Zendra::Vantorra::Combat
