#pragma once

#include <boost/describe.hpp>
#include <cstdint>

namespace Zendra::Vantorra::Combat {

enum class Target : std::int32_t {
  All,
  Self,
  SelectedEnemy,
  SelectedAlly,
  AllEnemies,
  AllAllies,
  RandomAliveEnemy,
  RandomDeadAlly,
  RandomAliveAlly
};
BOOST_DESCRIBE_ENUM(Target, All, Self, SelectedEnemy, SelectedAlly, AllEnemies, AllAllies, RandomAliveEnemy,
                    RandomDeadAlly, RandomAliveAlly)

/// Taunt and stealth, held in the stat of the same name.
enum class TargetConstraint : std::int32_t { None = 0, MustBeTargeted = 1, MustNotBeTargeted = -1 };
BOOST_DESCRIBE_ENUM(TargetConstraint, None, MustBeTargeted, MustNotBeTargeted)

/// Why a combatant cannot act, held in the stat of the same name.
enum class Exhaustion : std::int32_t { None, Sleeping, Stunned };
BOOST_DESCRIBE_ENUM(Exhaustion, None, Sleeping, Stunned)

}  // namespace Zendra::Vantorra::Combat
