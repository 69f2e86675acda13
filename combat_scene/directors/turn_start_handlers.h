#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat_scene/model/ability_result.h"
#include "foundation/tasks/task_helper.h"

namespace Zendra::Vantorra::Game::Core::Combats {

class CharacterPresentation;

struct CombatantsHealthBarRefresher {
  /// Shows the bars of the living, at their present health.
  static void Refresh(const CombatantList& combatants);
};

struct VisualStatusEffectUpdater {
  using CharacterStatusEffectUpdateDelegate =
      std::function<void(CharacterPresentation&, const std::string& effectAssetsId, int remainingDuration)>;

  /// Takes the ended effects off their bars, and calls the handler for the others.
  static void Update(const std::vector<CachedStatusEffect>& statusEffects,
                     const CharacterStatusEffectUpdateDelegate& handler);
};

/// Shows what the effects over time did at a turn's start, one tick after the other.
class StatusEffectResultHandler {
 public:
  static constexpr float TickSeconds = 0.35f;

  explicit StatusEffectResultHandler(std::shared_ptr<ITaskDelayer> taskDelayer)
      : _taskDelayer(std::move(taskDelayer)) {}

  /// The handler must outlive the task.
  Task<> UpdateCombatantsAsync(std::shared_ptr<const AbilityResult> abilityResult,
                               std::vector<CachedStatusEffect> statusEffects, CancellationToken token) const;

 private:
  std::shared_ptr<ITaskDelayer> _taskDelayer;
};

class CharacterUltimateChargeHandler {
 public:
  explicit CharacterUltimateChargeHandler(CombatantList combatants) : _combatants(std::move(combatants)) {}

  /// Shows the meter changes of a `HybridAbilityResult` that concern its combatants.
  void SetAllUltimateCharge(const AbilityResult& abilityResult) const;

 private:
  CombatantList _combatants;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
