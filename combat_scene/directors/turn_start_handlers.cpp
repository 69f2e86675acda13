/*
 * Carries the state at a turn's start over to the characters' presentations: health bars, buffs,
 * ability texts and ultimate charges. It is all done at once except for the ticks of effects over
 * time, which a coroutine shows with a pause after each. The combatants are only read here; each
 * step looks up the presentation of the one concerned and writes to that.
 */
#include "combat_scene/directors/turn_start_handlers.h"

#include "combat_scene/presentation/character_presentation.h"
#include "foundation/presentation/value_presentation.h"
#include "platform/tasks/unless_canceled.h"

namespace Zendra::Vantorra::Game::Core::Combats {

void CombatantsHealthBarRefresher::Refresh(const CombatantList& combatants) {
  for (const CombatantState* combatant : GetAllAlive(combatants)) {
    CharacterPresentation& presentation = PresentationOf(*combatant);
    // Effects that tick as the turn starts wear a shield down too, and no hit shows that: the bar's total would stay
    // as wide as the shield was.
    presentation.SetShield(combatant->CurrentStats().Get(Stat::Shield).ToDouble());
    presentation.SetHealth(Health(*combatant).ToDouble(), true);
    presentation.ShowHealthBar();
  }
}

void VisualStatusEffectUpdater::Update(const std::vector<CachedStatusEffect>& statusEffects,
                                       const CharacterStatusEffectUpdateDelegate& handler) {
  for (const CachedStatusEffect& effect : statusEffects) {
    CharacterPresentation& presentation = PresentationOf(*effect.Target);
    if (effect.HasEnded()) {
      presentation.RemoveBuff(effect.AssetsId);
    } else {
      handler(presentation, effect.AssetsId, effect.RemainingDuration());
    }
  }
}

// Both arguments are taken by value so that the coroutine's frame keeps them alive across the
// waits; the object itself is not copied into it.
Task<> StatusEffectResultHandler::UpdateCombatantsAsync(std::shared_ptr<const AbilityResult> abilityResult,
                                                        std::vector<CachedStatusEffect> statusEffects,
                                                        CancellationToken token) const {
  // Modified effects are announced by text, and ended ones lose their buff. The second pass then
  // shows the cached effects as buffs with their remaining duration.
  VisualStatusEffectUpdater::Update(
      abilityResult->StatusEffectsModified,
      [](CharacterPresentation& presentation, const std::string& id, int) { presentation.ShowAbilityText(id); });
  VisualStatusEffectUpdater::Update(statusEffects, &CharacterPresentation::ShowBuff);
  for (const auto& tick : abilityResult->HealthModifications) {
    CharacterPresentation& presentation = PresentationOf(*tick->Target);
    presentation.ShowAbilityText(ToPresentation(tick->AmountModified), tick->EffectController);
    presentation.SetHealth(tick->CurrentValue.ToDouble(), true);
    if (IsDead(*tick->Target)) presentation.PlayDeathAnimation();
    // The pause follows the last tick too, so three ticks take 3 x 0.35 = 1.05 seconds.
    co_await UnlessCanceled(_taskDelayer->WaitForAsync(TickSeconds, token), token);
  }
}

void CharacterUltimateChargeHandler::SetAllUltimateCharge(const AbilityResult& abilityResult) const {
  // Any other kind of result fails the cast and changes nothing.
  const auto* result = dynamic_cast<const HybridAbilityResult*>(&abilityResult);
  if (!result) return;
  for (const Hybrid::UltimateMeterEventArgs& meter : result->UltimateMeterEventArgses) {
    // A meter whose id matches none of the combatants is skipped.
    if (const CombatantState* owner = GetCombatant(_combatants, meter.CombatantId))
      PresentationOf(*owner).SetUltimateCharge(meter.CurrentCharge);
  }
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
