#pragma once

#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Platform {
class InjectionContainer;
}

namespace Zendra::Vantorra::Game {

/// Asset delivery and loading. It needs an `ICloudAssetsSource`.
struct AssetsInstaller {
  static void InstallBindings(InjectionContainer& container);
};

/// The message bus, pools, scenes and small adapters. It needs an `IInjectionContainerAdapter`.
struct CommonsInstaller {
  static void InstallBindings(InjectionContainer& container);
};

/// The screen service, which is initialised before every other service, and the back key.
struct UiInstaller {
  static void InstallBindings(InjectionContainer& container);
};

}  // namespace Zendra::Vantorra::Game
