/*
 * Plain data for scripted battles: one blueprint for each stage of a battle, from its start
 * through waves, turns and abilities to its end. Each kind of battle has its own final type for a
 * stage, even where it adds no field, because the type is what selects the director to build.
 * Stages with common data inherit it from a shared base. Ids are turned into combatants only when
 * a director is prepared, through the lookups declared at the end.
 */
#pragma once

#include <string>
#include <vector>

#include "combat_engine/state/combatant_state.h"
#include "combat_screen/classic/turn_order_movement.h"
#include "services/ftue/ftue_steps.h"

// What the tutorial's data says in place of the engine's events. Combatants are named by their character's id.
namespace Zendra::Vantorra::Game::Tutorial {

using namespace Combat;
using namespace Core::Combats;

/// One change of a stat. The values are read as the decimals that they are written as.
struct FtueAbilityEffect {
  Stat StatType = Stat::Health;
  float AmountModified = 0;
  float CurrentValue = 0;
  // For Health the sign decides how the change is presented: above 0 as a heal, otherwise as
  // damage.
  float Delta = 0;
  NamedId CharacterTarget;
};
// Boost.Describe sees only the members listed here, so a new field must be added to the list too,
// or code that works by reflection will miss it. The same holds for the other lists in this
// header.
BOOST_DESCRIBE_STRUCT(FtueAbilityEffect, (), (StatType, AmountModified, CurrentValue, Delta, CharacterTarget))

FixedPoint ToFixedPoint(float value);

// The names are data as well: without the closing "Effect" they become the effect's name and its
// assets id. Renaming a value changes both, and a new one must contain "Effect".
BOOST_DEFINE_ENUM_CLASS(BuffEffectType, HealOverTimeEffect, ModifyAttackOverTimeEffect, DamageOverTimeEffect,
                        ModifyCriticalOverTimeEffect, ModifyExhaustionOverTimeEffect, ModifyHealFactorOverTimeEffect,
                        ModifySpeedOverTimeEffect)

struct FtueBuffEffect {
  // The type is qualified because the member has the same name. The default is the first value,
  // HealOverTimeEffect.
  Tutorial::BuffEffectType BuffEffectType{};
  NamedId CharacterTarget;
  int Duration = 0;
  // The effect is still built with its name and duration, then marked as removed before it is
  // reported.
  bool Remove = false;
};
BOOST_DESCRIBE_STRUCT(FtueBuffEffect, (), (BuffEffectType, CharacterTarget, Duration, Remove))

struct FtueCombatEndReward {
  std::string ResourceId;
  int Quantity = 0;
};
BOOST_DESCRIBE_STRUCT(FtueCombatEndReward, (), (ResourceId, Quantity))

struct FtueTurnStartedOrderList {
  TurnOrderMovementCommandType MovementCommandType{};
  // An id without a combatant is no error here: the movement command is made with a null
  // combatant.
  NamedId CharacterGuid;
  // Both indices reach the movement command as they are, without a range check.
  int CurrentIndex = 0;
  int NextIndex = 0;
};
BOOST_DESCRIBE_STRUCT(FtueTurnStartedOrderList, (), (MovementCommandType, CharacterGuid, CurrentIndex, NextIndex))

struct FtueUltimateMeter {
  /// A character's id, like all others here.
  NamedId CombatantId;
  // Copied into the ability's result as it stands, with no clamping.
  int CurrentCharge = 0;
};
BOOST_DESCRIBE_STRUCT(FtueUltimateMeter, (), (CombatantId, CurrentCharge))

// What the two kinds of battle share.

struct FtueWaveStartedDirectorBlueprint : FtueCombatDirectorBlueprint {
  // Handed to the director unchanged; nothing here counts waves, so the script must number them
  // itself.
  int CurrentWaveIndex = 0;
  /// The heroes stay hidden until a landing ability brings them in.
  bool WaitForLandingAbility = false;
  std::string EnvironmentId;

  // Names only the members of this struct. Those of the base are reached through the base list, so
  // each level describes its own.
  BOOST_DESCRIBE_CLASS(FtueWaveStartedDirectorBlueprint, (FtueCombatDirectorBlueprint),
                       (CurrentWaveIndex, WaitForLandingAbility, EnvironmentId), (), ())
};

// An ability's two lists of effects find their targets differently: stat changes are paired with a
// list of targets by position, while buffs look up their CharacterTarget.
struct FtueAbilityExecutionDirectorBlueprint : FtueCombatDirectorBlueprint {
  // Must name an ability in the game's data, or making the director throws.
  NamedId AbilityGuid;
  NamedId CurrentCharacterGuid;
  // Several combatants can answer to one id here, and an id that nobody answers to is skipped.
  std::vector<NamedId> TargetCharacterGuid;
  NamedId SelectedCharacterGuid;
  std::vector<FtueAbilityEffect> FtueAbilityEffects;
  std::vector<FtueBuffEffect> FtueBuffEffects;

  /// These two fail for a character that is absent.
  CombatantState& GetCurrentCombatant(const CombatantList& all) const;
  CombatantState& GetSelectedCombatant(const CombatantList& all) const;
  // Unlike the two above, this leaves out absent characters and may return an empty list.
  CombatantList GetTargetCombatants(const CombatantList& all) const;

  BOOST_DESCRIBE_CLASS(FtueAbilityExecutionDirectorBlueprint, (FtueCombatDirectorBlueprint),
                       (AbilityGuid, CurrentCharacterGuid, TargetCharacterGuid, SelectedCharacterGuid,
                        FtueAbilityEffects, FtueBuffEffects),
                       (), ())
};

struct FtueCombatEndedDirectorBlueprint : FtueCombatDirectorBlueprint {
  // While this is false, Rewards is ignored and the current dungeon rewards stay as they were.
  bool ShowWinRewardScreen = false;
  /// They are only shown.
  std::vector<FtueCombatEndReward> Rewards;

  BOOST_DESCRIBE_CLASS(FtueCombatEndedDirectorBlueprint, (FtueCombatDirectorBlueprint), (ShowWinRewardScreen, Rewards),
                       (), ())
};

// The card battle's.

struct FtueHybridCombatInitializedDirectorBlueprint final : FtueCombatDirectorBlueprint {
  BOOST_DESCRIBE_CLASS(FtueHybridCombatInitializedDirectorBlueprint, (FtueCombatDirectorBlueprint), (), (), ())
};

struct FtueHybridWaveStartedDirectorBlueprint final : FtueWaveStartedDirectorBlueprint {
  BOOST_DESCRIBE_CLASS(FtueHybridWaveStartedDirectorBlueprint, (FtueWaveStartedDirectorBlueprint), (), (), ())
};

// A turn here belongs to a side and names no single combatant, unlike a turn of the classic
// battle.
struct FtueHybridTurnStartedDirectorBlueprint final : FtueCombatDirectorBlueprint {
  Vantorra::CombatantType CombatantType{};

  BOOST_DESCRIBE_CLASS(FtueHybridTurnStartedDirectorBlueprint, (FtueCombatDirectorBlueprint), (CombatantType), (), ())
};

struct FtueHybridAbilityExecutionDirectorBlueprint final : FtueAbilityExecutionDirectorBlueprint {
  /// The card that leaves the hand, if any.
  NamedId CardGuid;
  // Lists only the meters to report; a combatant without an entry gets no meter event from the
  // script.
  std::vector<FtueUltimateMeter> UltimateMeter;

  BOOST_DESCRIBE_CLASS(FtueHybridAbilityExecutionDirectorBlueprint, (FtueAbilityExecutionDirectorBlueprint),
                       (CardGuid, UltimateMeter), (), ())
};

struct FtueHybridCombatEndedDirectorBlueprint final : FtueCombatEndedDirectorBlueprint {
  BOOST_DESCRIBE_CLASS(FtueHybridCombatEndedDirectorBlueprint, (FtueCombatEndedDirectorBlueprint), (), (), ())
};

// The classic battle's.

struct FtueClassicCombatInitializedDirectorBlueprint final : FtueCombatDirectorBlueprint {
  BOOST_DESCRIBE_CLASS(FtueClassicCombatInitializedDirectorBlueprint, (FtueCombatDirectorBlueprint), (), (), ())
};

struct FtueClassicWaveStartedDirectorBlueprint final : FtueWaveStartedDirectorBlueprint {
  BOOST_DESCRIBE_CLASS(FtueClassicWaveStartedDirectorBlueprint, (FtueWaveStartedDirectorBlueprint), (), (), ())
};

// CurrentCharacterGuid must be in the battle, or making the director throws. The entries of
// TurnOrderList become movement commands in the order written.
struct FtueClassicTurnStartedDirectorBlueprint final : FtueCombatDirectorBlueprint {
  NamedId CurrentCharacterGuid;
  std::vector<FtueTurnStartedOrderList> TurnOrderList;

  BOOST_DESCRIBE_CLASS(FtueClassicTurnStartedDirectorBlueprint, (FtueCombatDirectorBlueprint),
                       (CurrentCharacterGuid, TurnOrderList), (), ())
};

struct FtueClassicAbilityExecutionDirectorBlueprint final : FtueAbilityExecutionDirectorBlueprint {
  BOOST_DESCRIBE_CLASS(FtueClassicAbilityExecutionDirectorBlueprint, (FtueAbilityExecutionDirectorBlueprint), (), (),
                       ())
};

struct FtueClassicCombatEndedDirectorBlueprint final : FtueCombatEndedDirectorBlueprint {
  BOOST_DESCRIBE_CLASS(FtueClassicCombatEndedDirectorBlueprint, (FtueCombatEndedDirectorBlueprint), (), (), ())
};

/// The first combatant of that character, or null.
CombatantState* FindByCharacter(const CombatantList& combatants, const Guid& characterId);
/// The same, but its absence is an error.
CombatantState& GetByCharacter(const CombatantList& combatants, const NamedId& characterId);

}  // namespace Zendra::Vantorra::Game::Tutorial
