#pragma once

#include <string>
#include <vector>

#include "tools/game_data/game_data.h"

namespace Zendra::Vantorra::Authoring {

/// Every way in which loaded records break what the server, the engine or a screen relies on: "file: record: what".
std::vector<std::string> CheckGameData(const GameData& data);

}  // namespace Zendra::Vantorra::Authoring
