#pragma once

#include "tools/game_data/sources/load_game_data.h"

namespace Zendra::Vantorra::Authoring {

inline constexpr const char* ShippedFolder = "content/data";

inline const GameData& Shipped() {
  static const GameData data = LoadGameData(ShippedFolder);
  return data;
}

}  // namespace Zendra::Vantorra::Authoring
