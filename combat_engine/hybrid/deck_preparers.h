#pragma once

#include <boost/container/small_vector.hpp>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "combat_engine/hybrid/card.h"
#include "combat_engine/state/combatant_state.h"

namespace Zendra::Vantorra::Combat::Hybrid {

/// The abilities that one card is drawn from.
using Deck = boost::container::small_vector<const AbilityState*, 16>;

class IDeckPreparer {
 public:
  virtual ~IDeckPreparer() = default;

  /// Only the living members of `team` count. None when this rule does not apply; an empty deck ends the drawing.
  virtual std::optional<Deck> Prepare(CombatantSpan team, std::span<const Card> hand, int handSize) const = 0;
};

/// Applies the first of its rules that applies. The default rule is always the last.
class CompositeDeckPreparer final : public IDeckPreparer {
 public:
  explicit CompositeDeckPreparer(std::unique_ptr<IDeckPreparer> defaultPreparer);

  void Append(std::unique_ptr<IDeckPreparer> preparer);
  std::optional<Deck> Prepare(CombatantSpan team, std::span<const Card> hand, int handSize) const override;

 private:
  std::vector<std::unique_ptr<IDeckPreparer>> _chain;
};

/// The ultimates of those whose meter is full.
class UltimateDeckPreparer final : public IDeckPreparer {
 public:
  explicit UltimateDeckPreparer(int requiredUltimateCharge) : _requiredUltimateCharge(requiredUltimateCharge) {}

  std::optional<Deck> Prepare(CombatantSpan team, std::span<const Card> hand, int handSize) const override;

 private:
  int _requiredUltimateCharge;
};

/// Keeps the hand's last places for those who have no card in it yet.
class GuaranteedCardPerCombatantDeckPreparer final : public IDeckPreparer {
 public:
  std::optional<Deck> Prepare(CombatantSpan team, std::span<const Card> hand, int handSize) const override;
};

class AllNormalAbilitiesDeckPreparer final : public IDeckPreparer {
 public:
  std::optional<Deck> Prepare(CombatantSpan team, std::span<const Card> hand, int handSize) const override;
};

}  // namespace Zendra::Vantorra::Combat::Hybrid
