#pragma once

#include <memory>
#include <vector>

#include "combat_scene/directors/ability_result_factory.h"
#include "tutorial/battles/director_blueprints.h"

namespace Zendra::Vantorra::Game::Tutorial {

/// Turns the effects of one scripted ability into the result that its director plays.
class FtueAbilityResultFactory final : public AbilityResultFactoryBase {
 public:
  struct Cast {
    CombatantState* Current = nullptr;
    CombatantList Targets;
    /// Without one, the first target is selected.
    CombatantState* Selected = nullptr;
    /// Whom each of the ability effects hits. The scene tells two combatants of one character apart.
    CombatantList EffectTargets;
    CombatantList All;
  };

  std::shared_ptr<AbilityResult> Create(const FtueAbilityExecutionDirectorBlueprint& blueprint, const Cast& cast);
  std::shared_ptr<HybridAbilityResult> CreateHybrid(const FtueHybridAbilityExecutionDirectorBlueprint& blueprint,
                                                    const Cast& cast);
  std::shared_ptr<AbilityResult> Create(const TurnOrderState&, bool) const override {
    return std::make_shared<AbilityResult>();
  }

 private:
  void Fill(AbilityResult& result, const FtueAbilityExecutionDirectorBlueprint& blueprint, const Cast& cast);
  void Add(const FtueAbilityEffect& effect, CombatantState* target, CombatantState* origin);
};

}  // namespace Zendra::Vantorra::Game::Tutorial
