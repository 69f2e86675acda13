#pragma once

#include "foundation/ui/ui_base.h"
#include "platform/container/injected.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/loading/download_progress.h"

namespace Zendra::Vantorra::Game {
class IMessengerService;
}

namespace Zendra::Vantorra::Game::Screens {

/// Covers the start-up, with its messages and the progress of the content download.
class InitialLoadingScreen final : public UiBaseOf<UiState> {
 public:
  static constexpr const char* TextAfterInitialDownload = "Getting the battlefield ready";

  /// In bytes.
  void OnUpdateLoading(double progress, double total) { _progress.Report(progress, total); }
  /// Without a transition, but not before the screen has been up for its minimum time.
  void Hide(Transition transitionMode = {}, Callback onDone = {}) override;

 private:
  void InitializeInternal(UiState& state) override;
  void OnUpdate() override;
  void OnDestroy() override { _loadingSubscriptionToken.Dispose(); }
  void ClearValues();
  Task<> HideAfterMinimumTime(Callback onDone);

  Ref<Label> _title;
  Ref<Label> _loadingText;
  Ref<Label> _percentageText;
  Ref<Label> _loadingProgressText;
  Ref<Image> _backgroundImage;
  std::shared_ptr<Sprite> _vantorraBackground;
  std::shared_ptr<Sprite> _tarnwickBackground;
  Ref<Drawable> _progressBarRenderer;
  float _minimumAmountTimeToShow = 0.5f;

  Injected<IMessengerService> _messengerService;
  Subscription _loadingSubscriptionToken;
  std::shared_ptr<Material> _material;
  DownloadProgress _progress;
  double _time = 0;

  BOOST_DESCRIBE_CLASS(InitialLoadingScreen, (UiBase), (), (),
                       (_title, _loadingText, _percentageText, _loadingProgressText, _backgroundImage,
                        _vantorraBackground, _tarnwickBackground, _progressBarRenderer, _minimumAmountTimeToShow))
};

/// Covers a change of scene.
class LoadingOverlay final : public UiBase {
  BOOST_DESCRIBE_CLASS(LoadingOverlay, (UiBase), (), (), ())
};

}  // namespace Zendra::Vantorra::Game::Screens
