#pragma once

#include <array>
#include <boost/describe/enum.hpp>

#include "commons/guid.h"
#include "rules/characters/ability.h"

namespace Zendra::Vantorra::Combat::Hybrid {

/// One active ability of one combatant, at a level from 1 to 3. Cards are the same card when their ids match.
struct Card {
  static constexpr int MaxLevel = 3;

  Guid Id;
  /// Names the owner and the ability together.
  Guid AbilityStateId;
  Shared<Vantorra::Ability> Ability;
  int Level = 1;

  bool operator==(const Card& other) const { return Id == other.Id; }
};

BOOST_DEFINE_ENUM_CLASS(CardLostReason, CharacterDied, CardPlayed)

struct CardEventArgs {
  Hybrid::Card Card;
};

struct CardLostEventArgs {
  Hybrid::Card Card;
  CardLostReason Reason = CardLostReason::CharacterDied;
};

struct CardMergeEventArgs {
  Card NewCard;
  /// The left one first.
  std::array<Card, 2> LostCards;
};

struct UltimateMeterEventArgs {
  Guid CombatantId;
  int CurrentCharge = 0;
};

}  // namespace Zendra::Vantorra::Combat::Hybrid
