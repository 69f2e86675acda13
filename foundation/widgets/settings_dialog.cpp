/*
 * Wires the settings dialog's buttons to their links and turns the gear when it opens and closes.
 * InitializeInternal subscribes the buttons, starts the gear and launches a routine that permits
 * closing after the show timeline's duration. Closing uses up that permission, announces the
 * length of the hide timeline and asks the UI service to close the dialog.
 */
#include "foundation/widgets/settings_dialog.h"

#include <fmt/format.h>
#include <functional>
#include <utility>

#include "commons/text.h"
#include "foundation/core/application.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"
#include "platform/tasks/waits.h"
#include "platform/tween/pose_tweens.h"
#include "platform/ui/widgets/button.h"
#include "services/cloud/telvane_service.h"

namespace Zendra::Vantorra::Game {
namespace {

// {0} is the support address, {1} the game title, used twice, and {2} the encoded customer id. In
// the link %0A stands for a line break and %20 for a space.
constexpr const char* SupportMail =
    "mailto:{0}?subject={1}:&body=%0A%0A%0A%0A%0A--%20Please%20keep%20this%20information%0A"
    "Customer%20Id:%20{2}%0AGame:%20{1}%0A--%0A%0A";

}  // namespace

REGISTER_TYPE(SettingsDialog);

void SettingsDialog::InitializeInternal(UiState&) {
  const auto hook = [this](const Ref<Button>& button, std::function<void()> action) {
    _clicks += button->OnClick.Subscribe(std::move(action));
  };
  hook(_discordButton, [this] { GoToDiscord(); });
  hook(_privacyButton, [this] { GoToPrivacy(); });
  hook(_ossButton, [this] { GoToOss(); });
  hook(_eulaButton, [this] { GoToEula(); });
  hook(_supportButton, [this] { GoToSupport(); });
  hook(_gearCloseButton, [this] { CloseSettingsDialogAnimation(); });
  hook(_closeButton, [this] { CloseSettingsDialogAnimation(); });
  TurnGear(GEAR_ROTATION);
  StartRoutine(AllowClosingOnceShown());
}

void SettingsDialog::Terminate() {
  _clicks.Clear();
  UiBase::Terminate();
}

Routine SettingsDialog::AllowClosingOnceShown() {
  co_await WaitSeconds(static_cast<float>(_showTimeline->Duration()));
  _canCloseSettingsDialog = true;
}

void SettingsDialog::TurnGear(float degrees) const {
  const Ref gear = &_gearCloseButton->Owner();
  // Ends a turn that may still be running, so that two tweens do not drive the same rotation.
  KillTweens(gear);
  TweenLocalRotation(gear, AxisForward * degrees, ROTATION_ANIMATION_TIME).With(_animationCurve);
}

void SettingsDialog::CloseSettingsDialogAnimation() {
  // Reads and clears the flag in one step, so a press during the show animation, or a second press
  // while closing, does nothing.
  if (!std::exchange(_canCloseSettingsDialog, false)) return;
  TurnGear(-1);
  OnOutAnimationEnded(static_cast<float>(_hideTimeline->Duration()));
  _uiService->Close(this);
}

void SettingsDialog::GoToDiscord() const { _links->Open(_discordChannelURL); }

void SettingsDialog::GoToPrivacy() const { _telvaneService->OpenPrivacyWeb(); }

void SettingsDialog::GoToOss() const { _links->Open(_ossURL); }

void SettingsDialog::GoToEula() const { _links->Open(_eulaURL); }

void SettingsDialog::GoToSupport() const {
  // The mail has to carry the customer id, so without a session nothing is opened.
  const auto* session = _telvaneService->TelvaneSession();
  if (!session) return;
  const char* title = ApplicationSettings::Current().Title();
  _links->Open(
      fmt::format(SupportMail, _supportAddress, title, UrlEncodeSegment(session->GetCurrentPlayer().GetCustomerId())));
}

}  // namespace Zendra::Vantorra::Game
