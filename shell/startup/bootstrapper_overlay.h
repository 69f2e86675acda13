#pragma once

#include <memory>

#include "foundation/namespaces.h"
#include "platform/container/injected.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Game {
class IAssetsDownloader;
class IAudioLoader;
class IUiService;
namespace Screens {
class InitialLoadingScreen;
}
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Shell {

/// Opens the start-up screen, feeds it the download's progress, and loads the downloaded sounds afterwards.
class BootstrapperOverlay : public std::enable_shared_from_this<BootstrapperOverlay> {
 public:
  static constexpr const char* DlcSoundBankFile = "DLCSoundBank";

  void Show();
  /// The screen itself stays until the first scene closes it.
  void Hide() { HandleAssetsSyncing(); }

 private:
  Task<> HandleAssetsSyncing();
  void StartAudio();

  Injected<IAssetsDownloader> _assetsDownloader;
  Injected<IAudioLoader> _audioLoader;
  Injected<IUiService> _uiService;
  Ref<Screens::InitialLoadingScreen> _initialLoadingScreen;
};

}  // namespace Zendra::Vantorra::Game::Shell
