/*
 * Declares the one call that binds the analytics services in a given container.
 */
#pragma once

#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Platform {
class InjectionContainer;
}

namespace Zendra::Vantorra::Game {

struct AnalyticsInstaller {
  static void InstallBindings(InjectionContainer& container);
};

}  // namespace Zendra::Vantorra::Game
