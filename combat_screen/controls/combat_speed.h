/*
 * Separates the battle's speed into a controller for the clock and a presenter for the button,
 * joined only by the CombatSpeedModel. The button shows the number of the enum value, while the
 * clock gets one of the factors below.
 */
#pragma once

#include <memory>
#include <vector>

#include "combat_scene/model/namespaces.h"
#include "commons/event.h"
#include "platform/scene/scene_object.h"
#include "services/state/combat_settings.h"

namespace Zendra::Vantorra::Platform {
class Button;
class Label;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game::Core::Combats {

class IClockKeeperAdapter;

/// Keeps the battle's clock at the chosen speed, which is a good deal less than its name says.
class CombatSpeedController {
 public:
  static constexpr float NormalSpeed = 1;
  static constexpr float DoubleSpeed = 1.4f;
  static constexpr float FourTimesSpeed = 1.8f;

  CombatSpeedController(CombatSpeedModel& combatSpeedModel, IClockKeeperAdapter& clockKeeperAdapter);
  CombatSpeedController(const CombatSpeedController&) = delete;

  void SetSpeed(CombatSpeed speed);
  // Changes the clock alone: the model keeps the player's choice, and its button is not told.
  void Reset() { SetSpeed(CombatSpeed::NORMAL); }
  void Terminate() { _speedChange.Dispose(); }

 private:
  // Held by reference, so the adapter has to outlive the controller.
  IClockKeeperAdapter& _clockKeeperAdapter;
  Subscription _speedChange;
};

/// The button that walks through the speeds.
class CombatSpeedPresenter final : public Component {
 public:
  void Initialize(std::shared_ptr<CombatSpeedModel> combatSpeedModel);

 private:
  void OnCombatSpeedChanged();
  void SetSpeed(CombatSpeed speed);

  Ref<Button> _combatSpeedButton;
  Ref<Label> _combatSpeedText;
  // The order here is the order of the clicks. It must hold at least one speed, or a click throws.
  std::vector<CombatSpeed> _speeds;

  std::shared_ptr<CombatSpeedModel> _currentSpeed;
  Subscription _click;

  BOOST_DESCRIBE_CLASS(CombatSpeedPresenter, (Component), (), (), (_combatSpeedButton, _combatSpeedText, _speeds))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
