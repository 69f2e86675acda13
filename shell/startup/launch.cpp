/*
 * Turns the launch options into a running game: settings and folders first, then the container's
 * bindings, then the start. Launch depends on that order, since Rebind has to come before the
 * first Resolve, and the settings and the data folder have to be in place before services are
 * made.
 */
#include "shell/startup/launch.h"

#include "commons/net/http_client.h"
#include "foundation/core/application.h"
#include "platform/input/input.h"
#include "platform/ui/raster/painting.h"
#include "services/cloud/telvane_settings.h"
#include "shell/core_installer.h"
#include "shell/startup/bootstrapper.h"

namespace Zendra::Vantorra::Game::Shell {
namespace {

/// Breaks off the server calls in flight when the game ends, so that no worker keeps it waiting. It must be made
/// before the first worker starts.
struct CallBreaker final : System {
  // Does nothing in other phases, or when the game ends before Launch has set Client.
  void Run(Phase phase) override {
    if (phase == Phase::StopWorkers && Client) Client->Abort();
  }

  IHttpClient* Client = nullptr;
};

}  // namespace

void ApplySettings(const LaunchOptions& options) {
  const auto application = LoadAsset<ApplicationSettings>("Settings/Application");
  if (!application)
    throw ContentException("The game's content is missing from " + Engine::Current().Options().ContentFolder.string() +
                           '.');
  if (!options.ApplicationId.empty()) application->Identifier = options.ApplicationId;
  if (!options.ServerAddress.empty()) TelvaneSettingsLoader::Load()->ServerAddress = options.ServerAddress;
}

void Launch(const LaunchOptions& options) {
  ApplySettings(options);
  std::filesystem::create_directories(options.DataFolder);
  SetPersistentDataFolder(options.DataFolder);
  KeepLargePaintingsIn(options.DataFolder / "paintings");
  SystemOf<Input>();

  auto& container = SystemOf<InjectionContainer>();
  container.Install<CoreInstaller>();
  if (options.Rebind) options.Rebind(container);
  // Resolved after Rebind, so a replaced client is the one that gets aborted.
  SystemOf<CallBreaker>().Client = &container.Resolve<IHttpClient>();
  // Has to come before Start, as the start-up sequence reads the name. An empty one leaves the
  // usual way.
  container.Resolve<Bootstrapper>().OverrideFirstScene(options.FirstScene);
  container.Start();
}

}  // namespace Zendra::Vantorra::Game::Shell
