#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "combat_engine/state/state_base.h"
#include "commons/errors.h"
#include "commons/guid.h"
#include "rules/characters/ability.h"

namespace Zendra::Vantorra::Combat {

class AbilityGraph;
class ExecutionResult;

/// An ability's graph is broken.
class ExecutionException : public Exception {
  using Exception::Exception;
};

/// One ability of one combatant.
class AbilityState : public StateBase {
 public:
  AbilityState(const Guid& id, Shared<Vantorra::Ability> ability, int level);
  AbilityState(const AbilityState&);
  AbilityState(AbilityState&&) noexcept;
  AbilityState& operator=(const AbilityState&);
  AbilityState& operator=(AbilityState&&) noexcept;
  ~AbilityState();

  const Guid& Id() const { return _id; }
  const Vantorra::Ability& Ability() const { return *_ability; }
  const Shared<Vantorra::Ability>& SharedAbility() const { return _ability; }
  const AbilityGraph& Graph() const { return *_graph; }

  /// The combatant's level in this ability; `Level` is that of the latest run.
  int OriginalLevel() const { return _originalLevel; }
  int Level() const { return _level; }
  void SetLevel(int level) { _level = level; }

  int CurrentCooldown() const { return _currentCooldown; }
  void TriggerCooldown() { _currentCooldown = _ability->Cooldown; }
  void StepCooldown() { _currentCooldown = _currentCooldown > 0 ? _currentCooldown - 1 : 0; }

  bool IsMuted() const { return _isMuted; }
  void SetIsMuted(bool isMuted) { _isMuted = isMuted; }
  bool IsReady() const { return _currentCooldown == 0 && !_isMuted; }

  /// What the nodes gave in the latest run, in the order of the ability's node list.
  std::vector<ExecutionResult>& CurrentExecutionResults() { return _currentExecutionResults; }
  const ExecutionResult& GetExecutionResult(const Guid& nodeId) const;

 private:
  Guid _id;
  Shared<Vantorra::Ability> _ability;
  std::shared_ptr<const AbilityGraph> _graph;
  int _originalLevel;
  int _level;
  int _currentCooldown;
  bool _isMuted = false;
  std::vector<ExecutionResult> _currentExecutionResults;
};

inline bool IsBuff(const AbilityState& ability) { return ability.Ability().IsBuff(); }
inline bool IsDebuff(const AbilityState& ability) { return ability.Ability().IsDebuff(); }
inline bool IsHealthAbility(const AbilityState& ability) { return ability.Ability().IsHealthAbility(); }

/// Fails with an `ArgumentException` while the ability is muted or cooling down.
void VerifyReady(const AbilityState& ability);

}  // namespace Zendra::Vantorra::Combat
