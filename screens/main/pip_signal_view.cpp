/*
 * Shows a dot on a button for a pending notification and removes it at the click. Enabling also
 * checks at once, which catches notifications that arrived while the view was disabled.
 */
#include "screens/main/pip_signal_view.h"

#include <utility>

#include "platform/assets/register_type.h"
#include "platform/tween/tween.h"
#include "services/pips/pip_service.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

constexpr float DestroyDelay = 0.1f;

}  // namespace

REGISTER_TYPE(SimplePipSignalView);

void SimplePipSignalView::OnEnable() {
  _pipNotificationAdded = _pipService->SimplePipsNotificationsPendingAdded.Subscribe(
      [this](const auto&, const auto&) { CheckShowPipSignal(); });
  CheckShowPipSignal();
}

void SimplePipSignalView::CheckShowPipSignal() {
  // Consumed even if a dot is already there, so one dot can stand for several notifications.
  const bool wasPending = _pipService->ConsumeSimplePipNotification(SimplePipEnum::NewCharacterAvailableToUnlock);
  if (wasPending && !_pipSignal) InstantiatePipSignal();
}

void SimplePipSignalView::InstantiatePipSignal() {
  _pipSignal = Instantiate(_pipSignalTemplate, &Owner());
  _click = _button->OnClick.Subscribe([this] { HidePipSignal(); });
}

void SimplePipSignalView::HidePipSignal() {
  _click.Dispose();
  // Emptied first, so a new notification can bring a new dot while the old one waits 0.1 s to be
  // destroyed.
  const auto dot = std::exchange(_pipSignal, nullptr);
  if (!dot) return;
  dot->SetActive(false);
  CallAfter(dot, DestroyDelay, [dot] { dot->Destroy(); });
}

}  // namespace Zendra::Vantorra::Game::Screens
