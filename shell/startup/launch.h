#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Platform {
class InjectionContainer;
}

namespace Zendra::Vantorra::Game::Shell {

/// Empty texts leave what the content's settings say.
struct LaunchOptions {
  /// Belongs to one game server: the caches and the login in it mean nothing to another.
  std::filesystem::path DataFolder;
  std::string ServerAddress;
  /// Picks the edition.
  std::string ApplicationId;
  std::string FirstScene;
  /// Runs after the composition root and before any service is made, so it can replace bindings.
  std::function<void(InjectionContainer&)> Rebind;
};

/// Lays the options over the content's settings. Launch does so too; this is for reading those settings earlier.
void ApplySettings(const LaunchOptions& options);

/// Starts the game in the current engine. It then runs as the engine's frames do.
void Launch(const LaunchOptions& options);

}  // namespace Zendra::Vantorra::Game::Shell
