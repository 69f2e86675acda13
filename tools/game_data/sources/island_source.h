#pragma once

#include "tools/game_data/game_data.h"

namespace Zendra::Vantorra::Authoring {

/// Adds the island with its dungeons and their loot tables. The enemies must be in `data` already.
void AddIsland(GameData& data, const Json& json);

}  // namespace Zendra::Vantorra::Authoring
