#pragma once

#include "tools/game_data/game_data.h"
#include "tools/game_data/graphs/graph_builder.h"

namespace Zendra::Vantorra::Authoring {

/// What a token costs in gold, by its hero's rarity.
using TokenPrices = Dictionary<HeroRarity, int>;

/// Adds the hero with its abilities, its token and its share of the "StatsConfig" that `data` already holds.
void AddHero(GameData& data, const Json& json, const Macros& macros, const TokenPrices& tokenPrices);

void AddEnemy(GameData& data, const Json& json, const Macros& macros);

}  // namespace Zendra::Vantorra::Authoring
