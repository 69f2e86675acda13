/*
 * Runs two overlays: an icon that turns without end, and an image that is active only while a
 * flash plays.
 */
#include "foundation/ui/controls/overlays.h"

#include "foundation/core/service_locator.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/tasks/progress_over_time.h"
#include "platform/assets/register_type.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(SpinnerOverlay);
REGISTER_TYPE(FullScreenFlash);

void SpinnerOverlay::OnWake() {
  // Each angle is applied to the rotation at rest, not to the last one, so turns don't add up. A
  // full linear circle ends where it began, which hides the repeat.
  const auto turn = [icon = _icon, rest = _icon->LocalRotation()](float degrees) {
    icon->SetLocalRotation(rest * AngleAxis(degrees, AxisForward));
  };
  TweenValue(_icon, 0.0f, -360.0f, _spinnerFullCircleDuration, turn).With(Ease::Linear).Repeat(Tween::Forever);
}

void FullScreenFlash::OnEnable() {
  _image->Owner().SetActive(false);
  _messages = ServiceLocator<IMessengerService>::Service().Subscribe<FlashScreenMessage>(
      [this](const auto& message) { StartRoutine(Flash(message)); }, {.SurvivesUnsubscribeAll = true});
}

// The message is taken by value because the routine runs on after the handler has returned.
Routine FullScreenFlash::Flash(FlashScreenMessage message) {
  _image->Owner().SetActive(true);
  co_await ProgressOverTime(message.Duration, [&](float t) {
    // The curve scales the colour's own alpha: 0.5 on a colour of 0.8 gives 0.4.
    _image->SetColor(message.Color.WithAlpha(message.Curve.Evaluate(t) * message.Color.A));
  });
  _image->Owner().SetActive(false);
}

}  // namespace Zendra::Vantorra::Game
