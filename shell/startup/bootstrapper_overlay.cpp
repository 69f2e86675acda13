/*
 * Puts up the loading screen and later, in a coroutine of its own, passes the download's progress
 * to it until the sync ends, then loads the sound bank.
 */
#include "shell/startup/bootstrapper_overlay.h"

#include "foundation/assets/assets_downloader.h"
#include "foundation/tasks/task_helper.h"
#include "foundation/ui/ui_service.h"
#include "screens/loading/loading_screens.h"
#include "shell/audio/audio_loader.h"

namespace Zendra::Vantorra::Game::Shell {

void BootstrapperOverlay::Show() {
  _initialLoadingScreen = _uiService->Create<Screens::InitialLoadingScreen>(UiId::InitialLoadingOverlay);
}

Task<> BootstrapperOverlay::HandleAssetsSyncing() {
  const auto onDownloadProgress = [this](double downloaded, double total) {
    if (_initialLoadingScreen) _initialLoadingScreen->OnUpdateLoading(downloaded, total);
  };
  // Held in the coroutine's frame so that the subscription lasts through the wait below.
  const auto listening = _assetsDownloader->OnDownloading.Subscribe(onDownloadProgress);
  // The download may have ended while the player read the terms.
  if (!_assetsDownloader->IsSyncing()) onDownloadProgress(1, 1);
  co_await TaskHelper::WaitWhile([this] { return _assetsDownloader->IsSyncing(); });
  // Has to follow the wait, since the bank is part of the downloaded content.
  StartAudio();
}

void BootstrapperOverlay::StartAudio() {
  _audioLoader->AddBasePath(DlcSoundBankFile);
  _audioLoader->Load(DlcSoundBankFile);
}

}  // namespace Zendra::Vantorra::Game::Shell
