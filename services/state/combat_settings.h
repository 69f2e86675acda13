/*
 * Holds the battle settings that listeners can follow: who plays the player's side, how the
 * computer plays it, and how fast the clock runs. Each setter passes its field and the matching
 * callback to `Assign`. The enums are described for Boost.Describe, which makes their enumerators
 * available to code at compile time.
 */
#pragma once

#include <boost/describe.hpp>

#include "combat_engine/ai/ai_strategy.h"
#include "services/model.h"

namespace Zendra::Vantorra::Game {

enum class PlayerInputMode { Manual, Auto };
// The list is written by hand: an enumerator added to the enum must be added here too, or
// reflection misses it.
BOOST_DESCRIBE_ENUM(PlayerInputMode, Manual, Auto)

/// A value is the factor on the battle's clock.
enum class CombatSpeed { NONE = 0, NORMAL = 1, DOUBLE = 2, FOUR_TIMES = 4 };
BOOST_DESCRIBE_ENUM(CombatSpeed, NONE, NORMAL, DOUBLE, FOUR_TIMES)

/// Whether the computer plays the player's side, and how.
class AutoCombatModel {
 public:
  explicit AutoCombatModel(PlayerInputMode inputMode = PlayerInputMode::Manual,
                           Combat::AiBehaviour autoAiBehaviour = Combat::AiBehaviour::Normal)
      : _inputMode(inputMode), _autoAiBehaviour(autoAiBehaviour) {}

  PlayerInputMode InputMode() const { return _inputMode; }
  void SetInputMode(PlayerInputMode mode) { Assign(_inputMode, mode, InputModeChanged); }
  Combat::AiBehaviour AutoAiBehaviour() const { return _autoAiBehaviour; }
  // Leaves the input mode as it is, so a behaviour can be chosen while the player still has manual
  // control.
  void SetAutoAiBehaviour(Combat::AiBehaviour behaviour) {
    Assign(_autoAiBehaviour, behaviour, AutoAiBehaviourChanged);
  }

  ValueChangedCallback<PlayerInputMode> InputModeChanged;
  ValueChangedCallback<Combat::AiBehaviour> AutoAiBehaviourChanged;

 private:
  PlayerInputMode _inputMode;
  Combat::AiBehaviour _autoAiBehaviour;
};

// Starts at factor 1. With `FOUR_TIMES`, one real second is four on the battle's clock; `NONE` is
// factor 0.
class CombatSpeedModel {
 public:
  explicit CombatSpeedModel(CombatSpeed speed = CombatSpeed::NORMAL) : _speed(speed) {}

  CombatSpeed Speed() const { return _speed; }
  void SetSpeed(CombatSpeed speed) { Assign(_speed, speed, CombatSpeedChanged); }

  ValueChangedCallback<CombatSpeed> CombatSpeedChanged;

 private:
  CombatSpeed _speed;
};

}  // namespace Zendra::Vantorra::Game
