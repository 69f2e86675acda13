#pragma once

#include <boost/describe.hpp>

// The vocabulary of ability graphs. A graph names a member of these enums in any letter case, or by its number.

namespace Zendra::Vantorra::Combat {

class CombatState;
class CompositeAbilityNodeController;

/// Constants, variables, arithmetic and branches.
void RegisterValueNodes(CompositeAbilityNodeController& nodes, CombatState& state);
/// Choosing combatants, and reading facts about them.
void RegisterTargetingNodes(CompositeAbilityNodeController& nodes, CombatState& state);
/// Damage and healing, at once and over time.
void RegisterHealthNodes(CompositeAbilityNodeController& nodes, CombatState& state);
/// Other changes of stats, lasting and timed.
void RegisterStatNodes(CompositeAbilityNodeController& nodes, CombatState& state);
/// Sleep, stun, taunt, stealth, silence and reactions; counting and removing effects.
void RegisterStatusNodes(CompositeAbilityNodeController& nodes, CombatState& state);

BOOST_DEFINE_ENUM_CLASS(TargetState, Any, Alive, Dead, Ally, Enemy, Self, Npc, Player, Stealthed, Taunted, Exhausted,
                        Sleeping, Stunned, RaceSylvan, RaceHuman, RaceBrute, ColorBlue, ColorGreen, ColorRed,
                        ColorPurple, ColorYellow, HeroRoleDamage, HeroRoleSupport, HeroRoleTank, HeroRarityRare,
                        HeroRarityLegendary, HeroRarityEpic, NpcTypeMiniboss, NpcTypeMinion, NpcTypeNormal,
                        NpcTypeRaidBoss)
BOOST_DEFINE_ENUM_CLASS(TargetOutput, Combatants, Booleans)
BOOST_DEFINE_ENUM_CLASS(ExtremeCondition, LowestPercentage, LowestValue, HighestValue, HighestPercentage)
BOOST_DEFINE_ENUM_CLASS(LogicalOperator, Or, And, Not)
BOOST_DEFINE_ENUM_CLASS(Difference, Relative, Absolute)
BOOST_DEFINE_ENUM_CLASS(ValueCondition, Absolute, Percentage, Initial)
BOOST_DEFINE_ENUM_CLASS(StatusEffectBehaviour, Any, Buff, Debuff)
BOOST_DEFINE_ENUM_CLASS(RemoveCondition, All, Random)
BOOST_DEFINE_ENUM_CLASS(Measure, Average, Median, Mode, Sum, Highest, Lowest, Span)
BOOST_DEFINE_ENUM_CLASS(RelationalOperator, Equal, NotEqual, GreaterThan, GreaterThanOrEqual, LessThan, LessThanOrEqual)
BOOST_DEFINE_ENUM_CLASS(Scope, Any, All)
BOOST_DEFINE_ENUM_CLASS(ArithmeticOperation, Multiply, Divide, Add, Subtract)

}  // namespace Zendra::Vantorra::Combat
