#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat_engine/hybrid/card_state.h"
#include "commons/event.h"
#include "tests/support/battles/ability_builder.h"
#include "tests/support/battles/battle_setup.h"

namespace Zendra::Vantorra::Combat::Testing {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

/// Everything that the rules keep about a battle, by field name.
using Snapshot = std::map<std::string, std::string>;
Snapshot TakeSnapshot(const CombatState& state);

/// The characters' names, joined by blanks.
std::string Names(CombatantSpan combatants);

/// A battle of either mode, with its events written down.
class Battle {
 public:
  static constexpr int Seed = 12345;

  BattleSetup Records;
  std::shared_ptr<CombatState> State;

  /// The first of that name, among the heroes and then the waves.
  CombatantState& Who(const std::string& name) const;
  double StatOf(const std::string& name, Stat stat = Stat::Health) const;
  void Set(const std::string& name, Stat stat, double value) const;
  std::vector<Guid> Ids(const std::vector<std::string>& names) const;

  /// The events since the last call.
  std::vector<std::string> Heard() { return std::exchange(_heard, {}); }
  /// How many 32-bit draws the battle has made. Asking makes one more.
  int Draws() const;

 protected:
  void Initialize(CombatManagerBase& manager);

  std::vector<std::string> _heard;
  Subscriptions _subscriptions;
};

/// A card battle in which nothing is dealt unless the test sets a hand size.
class CardBattle : public Battle {
 public:
  std::unique_ptr<Hybrid::CombatManager> Manager;

  CardBattle() { Records.Config.CardDrawSettings = Hybrid::CardDrawSettings(); }

  /// Initialises the battle and starts its first turn.
  void Start();
  /// Puts a card at the end of its owner's hand.
  Hybrid::Card Deal(const std::string& owner, const std::string& ability, int level = 1);
  void Play(const std::string& owner, const std::string& ability, const std::vector<std::string>& targets = {},
            int level = 1);
  /// Ends the turn in process, if any, and starts the next.
  void NextTurn();
  /// The heroes' cards, as in "Slash2 Guard1".
  std::string Hand() const;
};

class ClassicBattle : public Battle {
 public:
  std::unique_ptr<Classic::CombatManager> Manager;

  void Start();
  void Use(const std::string& ability, const std::vector<std::string>& targets = {});
  std::string Current() const { return State->CurrentTurnOrder().CurrentCombatant()->Character().Name; }
};

/// An ability that changes nothing.
inline Ability Idle(const std::string& name = "Idle", AbilityType type = AbilityType::Active) {
  return MakeAbility(name, {"0"}, type);
}

}  // namespace Zendra::Vantorra::Combat::Testing
