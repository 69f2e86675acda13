#pragma once

#include <string>

namespace Zendra::Vantorra::Game::Shell {

/// Loads a scene without the screens that lead to it, once the services run. A battle gets the player's first team
/// and this dungeon; by default the first of the campaign.
void OpenSceneDirectly(const std::string& sceneName, const std::string& dungeonId = {});

}  // namespace Zendra::Vantorra::Game::Shell
