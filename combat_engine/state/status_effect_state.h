#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "combat_engine/state/state_base.h"
#include "rules/characters/ability.h"

namespace Zendra::Vantorra::Combat {

class CombatantState;

/// One effect on a combatant. A combatant holds one object of each class, which every application reuses.
class StatusEffectState : public StateBase {
 public:
  virtual ~StatusEffectState() = default;

  void Initialize(std::string_view controller, CombatantState* target, CombatantState* origin, int duration,
                  std::optional<AbilityBehaviour> behaviour);

  /// Turns in all, and turns gone by.
  int Duration() const { return _duration; }
  int CurrentDuration() const { return _currentDuration; }
  void StepDuration() { ++_currentDuration; }

  /// The kind of node that applied it.
  const std::string& Controller() const { return _controller; }
  /// Where the engine last found the controller of that kind: a guess that it checks before use.
  int& ControllerPlace() const { return _controllerPlace; }
  const std::string& AssetsId() const { return _assetsId; }
  void SetAssetsId(std::string assetsId) { _assetsId = std::move(assetsId); }

  /// Who bears it, and who applied it.
  CombatantState* Target() const { return _target; }
  CombatantState* Origin() const { return _origin; }
  /// None for instant effects.
  std::optional<AbilityBehaviour> Behaviour() const { return _behaviour; }

  bool IsRemoved() const { return _isRemoved; }
  virtual bool IsActive() const { return _currentDuration < _duration && !_isRemoved; }
  /// Marks it removed and tells its bearer, once.
  void Remove();

 protected:
  StatusEffectState() = default;
  StatusEffectState(const StatusEffectState&) = default;
  StatusEffectState& operator=(const StatusEffectState&) = default;

 private:
  friend class CombatantState;

  /// Tells the classes of effects apart without comparing type names, which a look-up for every effect would cost.
  template <class T>
  static const void* ClassTag() {
    static const char tag = 0;
    return &tag;
  }

  /// The exact class that its bearer created it as.
  const void* _class = nullptr;
  int _duration = 0;
  int _currentDuration = 0;
  std::string _controller;
  mutable int _controllerPlace = -1;
  std::string _assetsId;
  CombatantState* _target = nullptr;
  CombatantState* _origin = nullptr;
  std::optional<AbilityBehaviour> _behaviour;
  bool _isRemoved = false;
};

struct StatusEffectEventArgs {
  /// The engine reuses effects: copy what you need during the event.
  const StatusEffectState* Effect = nullptr;
};

inline bool IsBuff(const StatusEffectState& effect) { return effect.Behaviour() == AbilityBehaviour::Buff; }
inline bool IsDebuff(const StatusEffectState& effect) { return effect.Behaviour() == AbilityBehaviour::Debuff; }

}  // namespace Zendra::Vantorra::Combat
