/*
 * Answers questions about one fighter and about a side: which ability an id names, what condition
 * a fighter is in, and who may be aimed at. Condition is derived from the current stats at each
 * call, so a change in them shows at once. Targeting takes two passes, since one taunting or
 * visible member decides for the whole side. Choosing an ability stores a pointer into the
 * fighter's own ability storage, which must therefore not be resized or replaced.
 */
#include "combat_engine/state/combatant_state.h"

#include <fmt/format.h>

#include <algorithm>

#include "commons/collections/lists.h"
#include "commons/errors.h"

namespace Zendra::Vantorra::Combat {
namespace {

// Matches the id of the blueprint, not the state's own `Id()`.
const AbilityState* FindAbility(std::span<const AbilityState> abilities, const Guid& abilityId) {
  return FindSingle(abilities, [&](const AbilityState& ability) { return ability.Ability().Id == abilityId; });
}

}  // namespace

CombatantState::CombatantState(StatsState stats, Vantorra::Combatant combatant, Shared<Vantorra::Character> character,
                               std::optional<AbilityState> landingAbility, std::vector<AbilityState> activeAbilities,
                               std::vector<AbilityState> passiveAbilities, CombatantType type)
    : _currentStats(std::move(stats)),
      _combatant(std::move(combatant)),
      _character(std::move(character)),
      _landingAbility(std::move(landingAbility)),
      _activeAbilities(std::move(activeAbilities)),
      _passiveAbilities(std::move(passiveAbilities)),
      _type(type) {}

AbilityState& CombatantState::GetAbility(const Guid& abilityId) {
  // Casting const away is allowed because `*this` is non-const in this overload; the search order
  // then lives in one place.
  return const_cast<AbilityState&>(std::as_const(*this).GetAbility(abilityId));
}

const AbilityState& CombatantState::GetAbility(const Guid& abilityId) const {
  if (const AbilityState* active = FindAbility(_activeAbilities, abilityId)) return *active;
  if (const AbilityState* passive = FindAbility(_passiveAbilities, abilityId)) return *passive;
  if (_landingAbility && _landingAbility->Ability().Id == abilityId) return *_landingAbility;
  FailWithoutAbility(abilityId);
}

// An id found only among the passive or landing abilities fails here just as an unknown one does.
const AbilityState& CombatantState::GetActiveAbility(const Guid& abilityId) const {
  if (const AbilityState* active = FindAbility(_activeAbilities, abilityId)) return *active;
  FailWithoutAbility(abilityId);
}

// Being `[[noreturn]]`, it lets the lookups end without a return value.
void CombatantState::FailWithoutAbility(const Guid& abilityId) const {
  throw ArgumentException(
      fmt::format("Combatant with id {0} does not have ability with id {1}.", _combatant.Id, abilityId));
}

void CombatantState::SetCurrentAbility(const Guid& abilityId, std::optional<int> level) {
  AbilityState& ability = GetAbility(abilityId);
  // Comes before any change, so a refused ability leaves the previous choice and its level intact.
  VerifyReady(ability);
  // Written on every choice, so a level from an earlier run does not linger: an ability of level 2
  // that once ran at 5 goes back to 2 when no level is given.
  ability.SetLevel(level.value_or(ability.OriginalLevel()));
  _currentAbility = &ability;
}

void CombatantState::OnEffectAction(const StatusEffectState& effect) const {
  // Calling an empty `std::function` would throw, and a combatant may have no listener.
  if (_statusEffectAction) _statusEffectAction({&effect});
}

FixedPoint HealthAsPercentage(const CombatantState& combatant) {
  return GetAsPercentage(combatant.CurrentStats(), Stat::Health);
}

// Stealth and taunt are two values of one constraint, so a fighter cannot have both at once.
bool IsStealthed(const CombatantState& combatant) {
  return GetTargetConstraint(combatant.CurrentStats()) == TargetConstraint::MustNotBeTargeted;
}

bool IsTaunted(const CombatantState& combatant) {
  return GetTargetConstraint(combatant.CurrentStats()) == TargetConstraint::MustBeTargeted;
}

bool IsExhausted(const CombatantState& combatant) {
  return GetExhaustion(combatant.CurrentStats()) != Exhaustion::None;
}

bool IsSleeping(const CombatantState& combatant) {
  return GetExhaustion(combatant.CurrentStats()) == Exhaustion::Sleeping;
}

bool IsStunned(const CombatantState& combatant) {
  return GetExhaustion(combatant.CurrentStats()) == Exhaustion::Stunned;
}

bool IsDeadOrExhausted(const CombatantState& combatant) { return IsDead(combatant) || IsExhausted(combatant); }

bool IsRace(const CombatantState& combatant, CharacterRace race) { return combatant.Character().Race == race; }

bool IsColor(const CombatantState& combatant, CharacterColor color) { return combatant.Combatant().Color == color; }

// False, rather than a failure, for a character without hero attributes.
bool IsHeroRole(const CombatantState& combatant, HeroRole role) {
  const auto& hero = combatant.Character().HeroAttributes;
  return hero && hero->Role == role;
}

bool IsHeroRarity(const CombatantState& combatant, HeroRarity rarity) {
  const auto& hero = combatant.Character().HeroAttributes;
  return hero && hero->Rarity == rarity;
}

bool IsNpcType(const CombatantState& combatant, NpcType type) {
  const auto& npc = combatant.Character().NpcAttributes;
  return npc && npc->Type == type;
}

CombatantList GetAllDead(CombatantSpan combatants) {
  return Where(combatants, [](const auto* each) { return IsDead(*each); });
}

CombatantList GetAllAlive(CombatantSpan combatants) {
  return Where(combatants, [](const auto* each) { return IsAlive(*each); });
}

int CountAlive(CombatantSpan combatants) {
  return static_cast<int>(std::ranges::count_if(combatants, [](const auto* each) { return IsAlive(*each); }));
}

CombatantState* GetCombatant(CombatantSpan combatants, const Guid& id) {
  for (CombatantState* combatant : combatants) {
    if (combatant->Combatant().Id == id) return combatant;
  }
  return nullptr;
}

void TargetableRule::Consider(const CombatantState& combatant) {
  // A dead taunter must not count: it would set `_anyTaunts`, and `Allows` would then refuse every
  // living fighter who does not taunt.
  if (IsDead(combatant)) return;
  const TargetConstraint constraint = GetTargetConstraint(combatant.CurrentStats());
  _anyTaunts |= constraint == TargetConstraint::MustBeTargeted;
  _anyInSight |= constraint == TargetConstraint::None;
}

// With a taunting, a stealthed and a plain fighter alive, only the taunting one passes. Without
// it, only the plain one does. If just the stealthed one is left, it passes too, so stealth cannot
// leave a living side without a target.
bool TargetableRule::Allows(const CombatantState& combatant) const {
  if (IsDead(combatant)) return false;
  if (_anyTaunts) return IsTaunted(combatant);
  return !_anyInSight || GetTargetConstraint(combatant.CurrentStats()) == TargetConstraint::None;
}

CombatantList GetTargetable(CombatantSpan combatants) {
  TargetableRule rule;
  for (const CombatantState* combatant : combatants) rule.Consider(*combatant);
  return Where(combatants, [&](const auto* each) { return rule.Allows(*each); });
}

}  // namespace Zendra::Vantorra::Combat
