/*
 * Declares the settings dialog, whose buttons, link targets and gear curve are authored while its
 * services are injected. Two buttons close it, and both are ignored until the show animation has
 * had its time.
 */
#pragma once

#include <string>

#include "commons/event.h"
#include "foundation/ui/ui_base.h"
#include "platform/container/injected.h"
#include "platform/core/curve.h"

namespace Zendra::Vantorra::Game {

class ILinkOpener;
class ITelvaneService;
class IUiService;

/// Links to the community, the legal texts and support.
class SettingsDialog final : public UiBaseOf<UiState> {
 public:
  static constexpr float ROTATION_ANIMATION_TIME = 0.3f;
  static constexpr float GEAR_ROTATION = 90;

  // Drops the click subscriptions before the base class does its own part.
  void Terminate() override;

  /// A close button was pressed; the dialog will be gone after that many seconds.
  Event<float> OnOutAnimationEnded;

 private:
  void InitializeInternal(UiState& state) override;
  Routine AllowClosingOnceShown();
  // Turns about the forward axis, easing along the authored curve.
  void TurnGear(float degrees) const;
  void CloseSettingsDialogAnimation();
  void GoToDiscord() const;
  void GoToPrivacy() const;
  void GoToOss() const;
  void GoToEula() const;
  void GoToSupport() const;

  Injected<IUiService> _uiService;
  Injected<ITelvaneService> _telvaneService;
  Injected<ILinkOpener> _links;
  Ref<Button> _discordButton;
  Ref<Button> _privacyButton;
  Ref<Button> _ossButton;
  Ref<Button> _eulaButton;
  // Doubles as the gear: TurnGear rotates the object that owns this button.
  Ref<Button> _gearCloseButton;
  Ref<Button> _supportButton;
  Ref<Button> _closeButton;
  Curve _animationCurve = Curve::Smooth();
  // The links are authored, except for the privacy page, which the injected service opens itself.
  std::string _ossURL;
  std::string _discordChannelURL;
  std::string _eulaURL;
  std::string _supportAddress;
  // True from the end of the show animation until the first close press.
  bool _canCloseSettingsDialog = false;
  Subscriptions _clicks;

  BOOST_DESCRIBE_CLASS(SettingsDialog, (UiBase), (), (),
                       (_discordButton, _privacyButton, _ossButton, _eulaButton, _gearCloseButton, _supportButton,
                        _closeButton, _animationCurve, _ossURL, _discordChannelURL, _eulaURL, _supportAddress))
};

}  // namespace Zendra::Vantorra::Game
