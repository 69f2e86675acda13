#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/container/injected.h"
#include "platform/scene/component.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/drop_down.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"

namespace Zendra::Vantorra::Game {
class ISceneService;
}

namespace Zendra::Vantorra::Game::DevTools {

/// The way out, the acting team, and auto combat with its time offset.
class TestRoomUIButtons final : public Component {
 public:
  void Setup();
  void SwitchAutoCombatOff() { _autoCombatToggle->SetIsOn(false); }

  /// True for the player's team.
  Event<bool> OnActiveTeamSet;
  Event<bool> OnAutoCombatSet;
  Event<float> OnTimeOffsetChanged;

 private:
  void Exit();
  void ActiveTeamToggled(bool isOn);
  void TimeOffsetChanged(float value);

  Ref<Button> _exitButton;
  Ref<Toggle> _activeTeamToggle;
  Ref<Toggle> _autoCombatToggle;
  Ref<Slider> _timeOffsetSlider;
  /// The largest time offset, in seconds.
  float _maxValue = 1;
  Ref<Label> _textValue;

  Injected<ISceneService> _sceneService;
  Subscriptions _controls;

  BOOST_DESCRIBE_CLASS(TestRoomUIButtons, (Component), (), (),
                       (_exitButton, _activeTeamToggle, _autoCombatToggle, _timeOffsetSlider, _maxValue, _textValue))
};

class TestRoomEnvironmentSelectorUI final : public Component {
 public:
  /// The base room comes before these.
  void Setup(std::vector<std::string> names);

  /// None for the base room.
  Event<const std::optional<std::string>&> OnDropDownPicked;

 private:
  void InitializeDropDown();
  void OnEnvironmentSelected(int index);

  Ref<DropDown> _dropDown;
  std::vector<std::string> _environmentNames;
  Subscription _choices;

  BOOST_DESCRIBE_CLASS(TestRoomEnvironmentSelectorUI, (Component), (), (), (_dropDown))
};

/// Eases the engine's time scale to one of a list of speeds, and puts it back to 1 when it is disabled.
class PlayBackSpeedSelectorUI final : public Component {
  void OnStart() override;
  void OnDisable() override;
  void SetTimeScale(float value);
  Routine SetTimeScaleFlow(float end);

  Ref<Slider> _slider;
  Ref<Label> _text;
  std::vector<float> _speeds;
  Subscription _changes;

  BOOST_DESCRIBE_CLASS(PlayBackSpeedSelectorUI, (Component), (), (), (_slider, _text, _speeds))
};

}  // namespace Zendra::Vantorra::Game::DevTools
