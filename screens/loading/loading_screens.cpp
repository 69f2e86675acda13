/*
 * Runs the start-up screen: messages set its line of text, while each frame carries the reported
 * download progress into the bar's material and the progress text. Initialization has to come
 * first, since it makes the material that the reset and the frame update write to. Hiding is a
 * coroutine that waits out the rest of the minimum time before the screen goes inactive.
 */
#include "screens/loading/loading_screens.h"

#include "commons/text.h"
#include "foundation/core/application.h"
#include "foundation/messaging/messages.h"
#include "foundation/messaging/messenger_service.h"
#include "platform/assets/register_type.h"
#include "platform/core/engine.h"
#include "platform/graphics/material.h"
#include "platform/scene/scene_object.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(InitialLoadingScreen);
REGISTER_TYPE(LoadingOverlay);

void InitialLoadingScreen::InitializeInternal(UiState&) {
  _loadingSubscriptionToken = _messengerService->Subscribe<LoadingEventMessage>(
      [this](const LoadingEventMessage& message) { _loadingText->SetText(message.LoadingText); });
  // A copy keeps the progress out of the material that the renderer was given, and it must exist
  // before ClearValues writes to it.
  _material = _progressBarRenderer->GetMaterial()->Copy();
  _progressBarRenderer->SetMaterial(_material);
  const auto& application = ApplicationSettings::Current();
  _backgroundImage->SetSprite(application.IsVantorraEdition() ? _vantorraBackground : _tarnwickBackground);
  _title->SetText(ToUpper(application.Title()));
  ClearValues();
}

void InitialLoadingScreen::ClearValues() {
  Owner().SetActive(true);
  for (const auto& label : {_loadingText, _percentageText, _loadingProgressText}) label->SetText("");
  _material->SetFloat("_Progress", 0);
  _time = Time().Game;
}

void InitialLoadingScreen::OnUpdate() {
  if (!_progress.IsRunning()) return;
  _progress.Advance(Time().Delta);
  _material->SetFloat("_Progress", _progress.Fraction());
  _loadingProgressText->SetText(_progress.Text());
  if (_progress.IsComplete()) _loadingText->SetText(TextAfterInitialDownload);
}

void InitialLoadingScreen::Hide(Transition, Callback onDone) { HideAfterMinimumTime(std::move(onDone)); }

Task<> InitialLoadingScreen::HideAfterMinimumTime(Callback onDone) {
  // With the minimum at 0.5 s, a screen reset at 10.0 and hidden at 10.25 waits another 0.25 s,
  // that is 250 ms.
  const std::chrono::duration<double> left(_minimumAmountTimeToShow - (Time().Game - _time));
  co_await RealDelay(std::chrono::duration_cast<std::chrono::milliseconds>(left));
  Owner().SetActive(false);
  if (onDone) onDone();
}

}  // namespace Zendra::Vantorra::Game::Screens
