/*
 * Declares the classic mode's manager and the default factory of its controller. The manager only
 * supplies the controller and its own reasons for skipping a turn; the base classes run the
 * battle.
 */
#pragma once

#include <functional>
#include <memory>

#include "combat_engine/classic/combat_action.h"
#include "combat_engine/combat_manager.h"

namespace Zendra::Vantorra::Combat::Classic {

class CombatControllerFactory {
 public:
  static std::unique_ptr<ICombatControllerOf<CombatAction>> Create(CombatState& state);
};

/// Runs a classic battle: the fighters take turns by speed, with one ability each.
class CombatManager final : public CombatManagerOf<CombatAction> {
 public:
  using ControllerFactory = std::function<std::unique_ptr<ICombatControllerOf<CombatAction>>(CombatState&)>;

  // The controller factory is called during `Initialize`, not here. If it throws, the manager
  // stays uninitialised.
  explicit CombatManager(CombatStateFactory stateFactory,
                         ControllerFactory controllerFactory = CombatControllerFactory::Create);

 private:
  std::unique_ptr<ICombatControllerOf<CombatAction>> InitializeController(CombatState& state) override;
  bool IsActionNotPossible(const CombatState& state) const override;

  ControllerFactory _controllerFactory;
};

}  // namespace Zendra::Vantorra::Combat::Classic
