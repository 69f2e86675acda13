#pragma once

#include <string>

#include "tools/game_data/game_data.h"

namespace Zendra::Vantorra::Authoring {

/// Tables for an author who tunes numbers: one run of the campaign, the events, and the heroes side by side.
std::string BalanceReport(const GameData& data, int seed);

}  // namespace Zendra::Vantorra::Authoring
