#pragma once

#include <cstdlib>
#include <string>

#include "tools/game_data/sources/load_game_data.h"

namespace Zendra::Vantorra::Authoring {

/// The content's data; or, where VANTORRA_GAME_DATA names a folder, that one, as the test of the guide to extending
/// the game names a copy with its additions.
inline const std::string ShippedFolder = [] {
  const char* folder = std::getenv("VANTORRA_GAME_DATA");
  return std::string(folder ? folder : "content/data");
}();

inline const GameData& Shipped() {
  static const GameData data = LoadGameData(ShippedFolder);
  return data;
}

}  // namespace Zendra::Vantorra::Authoring
