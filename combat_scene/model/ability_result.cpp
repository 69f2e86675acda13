/*
 * Answers what an ability changed, whom it touched and which views present them, all from its
 * lists of changes. Consuming health and shield records shrinks those lists, so AbilityDidAnything
 * speaks only of what is left, while the target views go through a list that is fixed once asked
 * for.
 */
#include "combat_scene/model/ability_result.h"

#include "combat_scene/model/presented_combatant.h"
#include "commons/collections/lists.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

Ref<TargetView> ViewOf(const CombatantState* combatant) {
  const auto presentation = combatant ? FindPresentation(*combatant) : nullptr;
  return presentation ? presentation->GetAbilityTargetData() : Ref<TargetView>();
}

}  // namespace

bool AbilityResult::AbilityDidAnything() const {
  return !HealthModifications.empty() || !ShieldModifications.empty() || !StatusEffectsModified.empty();
}

// The records come by value, so a caller may pass HealthModifications itself: the loop then walks
// the copy while the member shrinks.
void AbilityResult::ConsumeHealthModifications(HealthRecords healthModifieds) {
  for (const auto& record : healthModifieds) RemoveFirst(HealthModifications, record);
}

void AbilityResult::ConsumeShieldModifications(ShieldRecords shieldModifieds) {
  for (const auto& record : shieldModifieds) RemoveFirst(ShieldModifications, record);
}

void AbilityResult::SetCombatants(CombatantState* currentCombatantState, CombatantState* selectedTarget,
                                  CombatantList targets) {
  Attacker = currentCombatantState;
  SelectedTarget = selectedTarget;
  Targets = std::move(targets);
}

Ref<TargetView> AbilityResult::AttackerView() const { return ViewOf(Attacker); }

Ref<TargetView> AbilityResult::SelectedTargetView() const { return ViewOf(SelectedTarget); }

// A target without a model gives an empty reference rather than being skipped, so indices match
// those of AffectedTargets.
std::vector<Ref<TargetView>> AbilityResult::TargetsViews() const { return Select(AffectedTargets(), ViewOf); }

const CombatantList& AbilityResult::AffectedTargets() const {
  // Nothing resets this cache, so it has to be asked for before records are consumed if it is to
  // name every target.
  if (!_affectedTargets) _affectedTargets = GetAffectedCombatants();
  return *_affectedTargets;
}

// Health records on A, B and A, then shield records on C and B, give A, B, C.
CombatantList AbilityResult::GetAffectedCombatants() const {
  CombatantList affected;
  const auto add = [&](CombatantState* target) {
    if (!Contains(affected, target)) affected.push_back(target);
  };
  for (const auto& record : HealthModifications) add(record->Target);
  for (const auto& record : ShieldModifications) add(record->Target);
  for (const auto& effect : StatusEffectsModified) add(effect.Target);
  return affected;
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
