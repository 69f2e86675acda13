/*
 * Declares the one static entry point that adds the gateway's bindings to a container.
 */
#pragma once

#include "foundation/namespaces.h"
#include "platform/container/container.h"

namespace Zendra::Vantorra::Game {

struct ApiGatewayInstaller {
  static void InstallBindings(InjectionContainer& container);
};

}  // namespace Zendra::Vantorra::Game
