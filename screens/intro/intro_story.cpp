/*
 * Leads the reader through pages of which one is active at a time, and reports a running download
 * meanwhile. Both buttons go through TurnTo, the one place where the current page changes, and a
 * step past the last page advances the tutorial. Download events feed _progress, which OnUpdate
 * turns into text while the text container is active.
 */
#include "screens/intro/intro_story.h"

#include "foundation/assets/assets_downloader.h"
#include "foundation/messaging/messages.h"
#include "foundation/messaging/messenger_service.h"
#include "platform/assets/register_type.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/widgets/entrance.h"
#include "services/ftue/ftue_service.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(IntroStory);

void IntroStory::InitializeInternal(UiState&) {
  _loadingProgressText->SetText("");
  TurnTo(0);
  _subscriptions += _moveBackButton->OnClick.Subscribe([this] { MoveBack(); });
  _subscriptions += _moveForwardButton->OnClick.Subscribe([this] { MoveForward(); });
  _subscriptions += _messengerService->Subscribe<LoadingEventMessage>(
      [this](const LoadingEventMessage& message) { _loadingText->SetText(message.LoadingText); });
  // The buttons and loading messages are connected above, so they work without a download too.
  if (!_assetsDownloader->IsSyncing()) return;
  _downloading = _assetsDownloader->OnDownloading.Subscribe(
      [this](double progress, double total) { OnDownloadProgress(progress, total); });
}

void IntroStory::OnDestroy() {
  // The callbacks hold a plain this, so they must be dropped before the screen is gone.
  _subscriptions.Clear();
  _downloading.Dispose();
}

// The second tap of a quick double tap comes while the page is still coming in: it finishes that, so that no page goes
// by unread.
void IntroStory::MoveForward() {
  const auto entrance = _panels.at(_currentPanel)->GetComponent<Entrance>();
  if (entrance && entrance->IsPlaying()) return entrance->Finish();
  // With four pages, index 3 fails this test and the tutorial advances instead.
  if (_currentPanel + 1 < _panels.size()) return TurnTo(_currentPanel + 1);
  _ftueService->Advance();
}

void IntroStory::MoveBack() {
  // The index is unsigned, so going back from 0 would wrap round.
  if (_currentPanel > 0) TurnTo(_currentPanel - 1);
}

void IntroStory::TurnTo(std::size_t panel) {
  // Off comes before on because the first call turns page 0 to itself; the other order would leave
  // it hidden.
  _panels.at(_currentPanel)->SetActive(false);
  _currentPanel = panel;
  _panels.at(_currentPanel)->SetActive(true);
  _moveBackButton->Owner().SetActive(_currentPanel > 0);
}

void IntroStory::OnDownloadProgress(double progress, double total) {
  _progress.Report(progress, total);
  _textContainer->SetActive(progress < total);
  // Stays last, as it drops the subscription whose callback is running. A total of 0 also counts
  // as finished.
  if (progress >= total) _downloading.Dispose();
}

void IntroStory::OnUpdate() {
  if (!_textContainer->IsActiveSelf()) return;
  _progress.Advance(Time().Delta);
  _loadingProgressText->SetText(_progress.Text(2));
}

}  // namespace Zendra::Vantorra::Game::Screens
