#pragma once

#include <memory>
#include <string>

#include "platform/container/service_roles.h"
#include "shell/startup/bootstrapper_overlay.h"

namespace Zendra::Vantorra::Game {
class FtueService;
class IMessengerService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Shell {

/// The way from launch to the first scene: login, services, terms of service, content download.
class Bootstrapper final : public IInitializable {
 public:
  static constexpr const char* FailureText = "The game could not start. Please close it and try again.";
  static constexpr const char* DownloadingText = "Downloading Content...";

  explicit Bootstrapper(std::shared_ptr<BootstrapperOverlay> overlay) : _bootstrapperOverlay(std::move(overlay)) {}

  /// Returns at the sequence's first wait.
  void Initialize() override { Run(); }

  /// For developers: opens this scene in place of the one that the player is due.
  void OverrideFirstScene(std::string sceneName) { _firstScene = std::move(sceneName); }

 private:
  Task<> Run();
  Task<> StartUsingLegacyMode();
  Task<> InitializeTermsOfService();
  void ShowIntroStory() const;
  Task<> HandleAssetsSyncing();
  Task<> LoadFirstScene();
  bool IsInFirstTimeStep() const;
  bool ShouldStartOnCombatScene() const;
  void TryLoadCombatScene() const;
  void TryLoadMainScene() const;
  void SetLoadingMessage(std::string text) const;

  std::shared_ptr<BootstrapperOverlay> _bootstrapperOverlay;
  Injected<FtueService> _ftueService;
  Injected<IMessengerService> _messengerService;
  std::string _firstScene;
};

}  // namespace Zendra::Vantorra::Game::Shell
