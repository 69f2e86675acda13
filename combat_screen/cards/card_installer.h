#pragma once

#include "combat_scene/model/namespaces.h"

namespace Zendra::Vantorra::Platform {
class InjectionContainer;
}

namespace Zendra::Vantorra::Game::Core::Combats {

/// The gestures and pools of cards, for the battle and the hero screen.
struct CardInstaller {
  static void InstallBindings(InjectionContainer& container);
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
