#pragma once

#include "foundation/namespaces.h"
#include "platform/container/container.h"

namespace Zendra::Vantorra::Game::Shell {

/// The composition root: binds every service of the game.
struct CoreInstaller {
  static void InstallBindings(InjectionContainer& container);
};

}  // namespace Zendra::Vantorra::Game::Shell
