/*
 * Holds the card mode's settings and works out from them how large a hand is filled, counting the
 * combatants alive at the time of the call.
 */
#pragma once

#include <boost/describe.hpp>
#include <optional>

#include "combat_engine/state/combatant_state.h"

namespace Zendra::Vantorra::Combat::Hybrid {

struct CardDrawSettings {
  int BaseHandSize = 0;
  int ExtraCardsPerHero = 0;
};
BOOST_DESCRIBE_STRUCT(CardDrawSettings, (), (BaseHandSize, ExtraCardsPerHero))

struct HybridCombatConfig {
  static constexpr const char* ConfigKey = "HybridCombatConfig";

  std::optional<Hybrid::CardDrawSettings> CardDrawSettings;
  int UltimateChargeCapacity = 0;
};
BOOST_DESCRIBE_STRUCT(HybridCombatConfig, (), (CardDrawSettings, UltimateChargeCapacity))

/// How many cards a team's hand is filled up to.
class HandSizeCalculator {
 public:
  explicit HandSizeCalculator(CardDrawSettings settings) : _settings(settings) {}

  // A base of 4 and 1 extra card give three living combatants 4 + 3 * 1 = 7 cards; after one death
  // it is 6.
  int Calculate(CombatantSpan combatants) const {
    return _settings.BaseHandSize + CountAlive(combatants) * _settings.ExtraCardsPerHero;
  }

 private:
  CardDrawSettings _settings;
};

}  // namespace Zendra::Vantorra::Combat::Hybrid
