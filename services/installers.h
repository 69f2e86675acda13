/*
 * Declares one stateless installer for each feature, whose static function adds that feature's
 * bindings to the container it is given.
 */
#pragma once

#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Platform {
// A declaration is enough for a reference parameter and spares includers the container's header.
// It must stay in the `Platform` namespace, or it would declare a different type.
class InjectionContainer;
}

namespace Zendra::Vantorra::Game {

struct CharacterInstaller {
  static void InstallBindings(InjectionContainer& container);
};

struct DateTimeServiceInstaller {
  static void InstallBindings(InjectionContainer& container);
};

struct DungeonInstaller {
  static void InstallBindings(InjectionContainer& container);
};

struct FeatureGateInstaller {
  static void InstallBindings(InjectionContainer& container);
};

struct GachaInstaller {
  static void InstallBindings(InjectionContainer& container);
};

// Relies on the bindings of `DungeonInstaller` and `PlayerProfileInstaller`.
struct IslandInstaller {
  static void InstallBindings(InjectionContainer& container);
};

struct LootTableInstaller {
  static void InstallBindings(InjectionContainer& container);
};

struct MerchantInstaller {
  static void InstallBindings(InjectionContainer& container);
};

// Relies on the bindings of `CharacterInstaller` and `ResourceInstaller`.
struct PipInstaller {
  static void InstallBindings(InjectionContainer& container);
};

struct PlayerProfileInstaller {
  static void InstallBindings(InjectionContainer& container);
};

struct PurchaseInstaller {
  static void InstallBindings(InjectionContainer& container);
};

struct ResourceInstaller {
  static void InstallBindings(InjectionContainer& container);
};

}  // namespace Zendra::Vantorra::Game
