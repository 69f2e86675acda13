#pragma once

#include "tools/game_data/game_data.h"

namespace Zendra::Vantorra::Authoring {

/// Adds the configuration items, which must all be there.
void AddConfigs(GameData& data, const Json& json);

}  // namespace Zendra::Vantorra::Authoring
