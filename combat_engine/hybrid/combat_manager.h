#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "combat_engine/combat_manager.h"
#include "combat_engine/hybrid/card.h"
#include "combat_engine/hybrid/combat_action.h"
#include "combat_engine/hybrid/config.h"
#include "commons/event.h"

namespace Zendra::Commons::System {
class IReadOnlyConfigHandler;
}

namespace Zendra::Vantorra::Combat::Hybrid {

/// Builds the controllers of card battles, on any thread. It reads its settings at the first use and keeps them.
class CombatControllerFactory {
 public:
  explicit CombatControllerFactory(const IReadOnlyConfigHandler& configHandler) : _configHandler(configHandler) {}

  /// The state must belong to a `Hybrid::CombatManager`.
  std::unique_ptr<ICombatControllerOf<CombatAction>> Create(CombatState& state) const;
  Hybrid::HandSizeCalculator HandSizeCalculator() const;
  /// Fails when the settings are missing.
  const HybridCombatConfig& Config() const;

 private:
  const IReadOnlyConfigHandler& _configHandler;
  mutable std::mutex _mutex;
  mutable std::optional<HybridCombatConfig> _config;
};

/// Runs a card battle: the teams take turns, with one move for each living member.
class CombatManager final : public CombatManagerOf<CombatAction> {
 public:
  Event<const CardEventArgs&> CardGained;
  Event<const CardLostEventArgs&> CardLost;
  Event<const CardMergeEventArgs&> CardMerged;
  Event<const UltimateMeterEventArgs&> UltimateMeterChanged;

  CombatManager(CombatStateFactory stateFactory, const CombatControllerFactory& controllerFactory);

 private:
  std::unique_ptr<ICombatControllerOf<CombatAction>> InitializeController(CombatState& state) override;

  const CombatControllerFactory& _controllerFactory;
};

/// Fails unless the state belongs to a card battle's manager.
CombatManager& GetManager(const CombatState& state);

}  // namespace Zendra::Vantorra::Combat::Hybrid
