#pragma once

#include <vector>

#include "foundation/ui/ui_base.h"
#include "platform/container/injected.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "screens/loading/download_progress.h"

namespace Zendra::Vantorra::Game {
class FtueService;
class IAssetsDownloader;
class IMessengerService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// The picture book that a new player reads while the first download may still run. The tutorial opens and closes it.
class IntroStory final : public UiBaseOf<UiState> {
  void InitializeInternal(UiState& state) override;
  void OnUpdate() override;
  void OnDestroy() override;

  void MoveForward();
  void MoveBack();
  void TurnTo(std::size_t panel);
  void OnDownloadProgress(double progress, double total);

  Injected<FtueService> _ftueService;
  Injected<IMessengerService> _messengerService;
  Injected<IAssetsDownloader> _assetsDownloader;
  Ref<Button> _moveBackButton;
  Ref<Button> _moveForwardButton;
  /// In reading order; all but the first are authored inactive.
  std::vector<Ref<SceneObject>> _panels;
  Ref<SceneObject> _textContainer;
  Ref<Label> _loadingText;
  Ref<Label> _loadingProgressText;
  std::size_t _currentPanel = 0;
  DownloadProgress _progress;
  Subscriptions _subscriptions;
  Subscription _downloading;

  BOOST_DESCRIBE_CLASS(IntroStory, (UiBase), (), (),
                       (_moveBackButton, _moveForwardButton, _panels, _textContainer, _loadingText,
                        _loadingProgressText))
};

}  // namespace Zendra::Vantorra::Game::Screens
