#pragma once

#include "combat_scene/model/namespaces.h"

namespace Zendra::Vantorra::Platform {
class InjectionContainer;
}

namespace Zendra::Vantorra::Game::Core::Combats {

/// The battle's services, presenters and signals.
struct CombatInstaller {
  static void InstallBindings(InjectionContainer& container);
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
