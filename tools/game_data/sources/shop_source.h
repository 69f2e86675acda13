#pragma once

#include "tools/game_data/game_data.h"

namespace Zendra::Vantorra::Authoring {

// Each adds a list of records, with their loot tables.
void AddGachas(GameData& data, const Json& json);
void AddMerchants(GameData& data, const Json& json);

}  // namespace Zendra::Vantorra::Authoring
