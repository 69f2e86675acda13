#pragma once

#include <atomic>
#include <boost/describe.hpp>
#include <vector>

#include "combat_engine/classic/combat_action.h"
#include "combat_engine/hybrid/card.h"
#include "combat_engine/hybrid/combat_action.h"

namespace Zendra::Vantorra::Combat {

/// Aggressive plays buffs only when it has nothing else. Defensive does so with debuffs, and heals earlier.
enum class AiBehaviour { Normal, Aggressive, Defensive };
BOOST_DESCRIBE_ENUM(AiBehaviour, Normal, Aggressive, Defensive)

/// What the AIs of both modes share. An AI only reads the state and draws no random numbers.
class AiStrategy {
 public:
  AiBehaviour Behaviour() const { return _behaviour; }
  void SetBehaviour(AiBehaviour behaviour) { _behaviour = behaviour; }

 private:
  std::atomic<AiBehaviour> _behaviour = AiBehaviour::Normal;
};

namespace Hybrid {

class CardPrioritizer {
 public:
  /// The current team's playable cards: ultimates first, then the higher levels.
  static std::vector<Card> Get(const CombatState& state);
};

/// Plays a card for the current team, or passes when it has none to play.
class AiInputStrategy final : public AiStrategy, public IInputStrategy {
 public:
  CombatAction Execute(const CombatState& state) override;
};

}  // namespace Hybrid

namespace Classic {

/// Picks an ability for the current combatant, preferring the later ones in its list.
class AiInputStrategy final : public AiStrategy, public IInputStrategy {
 public:
  CombatAction Execute(const CombatState& state) override;
};

}  // namespace Classic

}  // namespace Zendra::Vantorra::Combat
