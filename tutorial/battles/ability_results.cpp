/*
 * Replays a script's effects through the handlers that the factory inherits, so that a tutorial
 * ability yields the same kind of result as a fought one. Fill clears the old records, reports the
 * stat changes, then the buffs, and copies what was recorded into the result. The effect states
 * are locals that live only while they are reported, so a handler must take what it needs during
 * the call.
 */
#include "tutorial/battles/ability_results.h"

#include "commons/enums.h"

namespace Zendra::Vantorra::Game::Tutorial {
namespace {

/// The cause of a scripted change of a stat.
struct FtueEffect final : StatusEffectState {
  // The stat and the sign of Delta choose the name. For Health, +5 is a Heal and -5 is Damage, as
  // is 0; other stats, Shield included, are ModifyStat without a behaviour.
  FtueEffect(const FtueAbilityEffect& effect, CombatantState* target, CombatantState* origin) {
    if (effect.StatType != Stat::Health) {
      Initialize("ModifyStat", target, origin, 1, std::nullopt);
    } else if (effect.Delta > 0) {
      Initialize("Heal", target, origin, 1, AbilityBehaviour::Buff);
    } else {
      Initialize("Damage", target, origin, 1, AbilityBehaviour::Debuff);
    }
  }
};

/// A scripted status effect. Its type, without the last word, names its controller and its icon.
struct FtueBuffEffectState final : StatusEffectState {
  FtueBuffEffectState(const FtueBuffEffect& buff, CombatantState* target, CombatantState* origin) {
    std::string name = EnumName(buff.BuffEffectType);
    // "ModifySpeedOverTimeEffect" becomes "ModifySpeedOverTime". A type whose name lacks "Effect"
    // would make erase throw, as rfind finds nothing.
    name.erase(name.rfind("Effect"));
    Initialize(name, target, origin, buff.Duration, std::nullopt);
    SetAssetsId(name);
    if (buff.Remove) Remove();
  }
};

}  // namespace

std::shared_ptr<AbilityResult> FtueAbilityResultFactory::Create(const FtueAbilityExecutionDirectorBlueprint& blueprint,
                                                                const Cast& cast) {
  auto result = std::make_shared<AbilityResult>();
  Fill(*result, blueprint, cast);
  return result;
}

// The meters are copied without looking up their combatants, so an id that is absent from the
// battle is not noticed here.
std::shared_ptr<HybridAbilityResult> FtueAbilityResultFactory::CreateHybrid(
    const FtueHybridAbilityExecutionDirectorBlueprint& blueprint, const Cast& cast) {
  auto result = std::make_shared<HybridAbilityResult>();
  Fill(*result, blueprint, cast);
  for (const FtueUltimateMeter& meter : blueprint.UltimateMeter) {
    result->UltimateMeterEventArgses.push_back({meter.CombatantId.Id(), meter.CurrentCharge});
  }
  return result;
}

void FtueAbilityResultFactory::Fill(AbilityResult& result, const FtueAbilityExecutionDirectorBlueprint& blueprint,
                                    const Cast& cast) {
  Clear();
  for (std::size_t i = 0; i < blueprint.FtueAbilityEffects.size(); ++i) {
    // EffectTargets runs parallel to the effects, one entry for each in the same order; `at`
    // throws if it is shorter.
    Add(blueprint.FtueAbilityEffects[i], cast.EffectTargets.at(i), cast.Current);
  }
  for (const FtueBuffEffect& buff : blueprint.FtueBuffEffects) {
    // Buffs find their target by character instead, so of two combatants of one character the
    // first gets it, and an absent one throws.
    const FtueBuffEffectState state(buff, &GetByCharacter(cast.All, buff.CharacterTarget), cast.Current);
    OnStatusEffectModified({&state});
  }
  CopyRecordsTo(result);
  // The explicit selection wins, then the first target; with neither, the selected combatant is
  // null.
  result.SetCombatants(cast.Current, cast.Selected || cast.Targets.empty() ? cast.Selected : cast.Targets.front(),
                       cast.Targets);
}

void FtueAbilityResultFactory::Add(const FtueAbilityEffect& effect, CombatantState* target, CombatantState* origin) {
  const FtueEffect state(effect, target, origin);
  // A change of Attack is shown as one of health.
  const Stat stat = effect.StatType == Stat::Attack ? Stat::Health : effect.StatType;
  // Stats other than these are reported without their numbers. An Attack change passes as Health
  // here, yet its cause is still named ModifyStat, because the state was built from the original
  // stat.
  if (stat != Stat::Health && stat != Stat::Shield) return OnStatusEffectModified({&state});
  OnStatsModified({&state, stat, ToFixedPoint(effect.CurrentValue), ToFixedPoint(effect.AmountModified),
                   ToFixedPoint(effect.Delta)});
}

}  // namespace Zendra::Vantorra::Game::Tutorial
