#pragma once

namespace Zendra::Vantorra::Combat {

/// A turn mode as its manager drives it.
class ICombatController {
 public:
  virtual ~ICombatController() = default;

  virtual bool TurnInProcess() const = 0;
  virtual bool WaveInProcess() const = 0;
  virtual void StartWave() = 0;
  /// What happens at a wave's start once the listeners have heard of it.
  virtual void OnWaveStarted() = 0;
  virtual void StartTurn() = 0;
  virtual void EndTurn() = 0;
};

enum class TurnProgress { GoesOn, Over };

template <class TAction>
class ICombatControllerOf : public ICombatController {
 public:
  /// Fails for an action that the rules refuse, and changes nothing.
  virtual void Verify(const TAction& action) const = 0;
  /// Runs an action that has passed `Verify`.
  virtual TurnProgress Execute(const TAction& action) = 0;
};

}  // namespace Zendra::Vantorra::Combat
