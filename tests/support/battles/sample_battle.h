#pragma once

#include "tests/support/battles/battle_setup.h"

namespace Zendra::Vantorra::Combat::Testing {

/// Four heroes against three waves, with abilities that between them use every kind of node. The recorded battles in
/// tests/combat_engine/recorded were fought with these, so a change here needs new recordings.
void AddSampleBattle(BattleSetup& setup);

}  // namespace Zendra::Vantorra::Combat::Testing
