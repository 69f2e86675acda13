#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat_engine/hybrid/card.h"
#include "combat_engine/state/combatant_state.h"
#include "combat_scene/characters/target_view.h"
#include "combat_scene/model/namespaces.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// One change of a stat, copied from the engine's event.
struct StatModified {
  /// The change asked for: negative for damage.
  FixedPoint AmountModified;
  FixedPoint CurrentValue;
  CombatantState* Target = nullptr;
  /// Picks the style of the flying number.
  std::string EffectController;
  bool IsRemoved = false;
};
struct HealthModified : StatModified {};
struct ShieldModified : StatModified {};

/// Two records may hold equal values, so they are told apart by their address.
using HealthRecords = std::vector<std::shared_ptr<const HealthModified>>;
using ShieldRecords = std::vector<std::shared_ptr<const ShieldModified>>;

/// A status effect as it was at one moment.
struct CachedStatusEffect {
  int CurrentDuration = 0;
  int Duration = 0;
  CombatantState* Target = nullptr;
  std::string AssetsId;
  std::string Controller;
  bool IsRemoved = false;

  int RemainingDuration() const { return Duration - CurrentDuration; }
  bool HasEnded() const { return RemainingDuration() < 0 || IsRemoved; }
};

/// What one ability or one turn start changed, in the engine's order. Records leave it as they are shown.
class AbilityResult : public IAbilityViews {
 public:
  /// Ultimate meters do not count.
  bool AbilityDidAnything() const;
  void ConsumeHealthModifications(HealthRecords healthModifieds);
  void ConsumeShieldModifications(ShieldRecords shieldModifieds);
  void SetCombatants(CombatantState* currentCombatantState, CombatantState* selectedTarget, CombatantList targets);

  /// None for an absent combatant, and for one whose model is gone.
  virtual Ref<TargetView> AttackerView() const;
  Ref<TargetView> SelectedTargetView() const override;
  /// Those of `AffectedTargets`.
  std::vector<Ref<TargetView>> TargetsViews() const override;
  /// `GetAffectedCombatants` as it was at the first call, so that positions hold while records are consumed.
  const CombatantList& AffectedTargets() const;
  /// Each target of a record once: those of health first, then of shields, then of status effects.
  CombatantList GetAffectedCombatants() const;

  HealthRecords HealthModifications;
  ShieldRecords ShieldModifications;
  std::vector<CachedStatusEffect> StatusEffectsModified;
  CombatantState* Attacker = nullptr;
  CombatantState* SelectedTarget = nullptr;
  /// The whole side that the ability aims at, affected or not.
  CombatantList Targets;

 private:
  mutable std::optional<CombatantList> _affectedTargets;
};

class HybridAbilityResult : public AbilityResult {
 public:
  std::vector<Hybrid::UltimateMeterEventArgs> UltimateMeterEventArgses;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
