/*
 * Declares one factory for each stage of each kind of battle, all built on a template that pairs a
 * blueprint with the context its director needs. The scene constructs a factory with both and
 * calls Create, which completes the context in place and returns the director behind the common
 * interface. A factory is meant to be short-lived: it refers to the blueprint without owning it.
 */
#pragma once

#include <memory>

#include "combat_scene/classic/classic_directors.h"
#include "combat_scene/directors/ability_execution_director.h"
#include "combat_scene/directors/combat_ended_director.h"
#include "combat_scene/directors/combat_initialized_director.h"
#include "combat_scene/directors/turn_started_director.h"
#include "combat_scene/directors/wave_started_director.h"
#include "tutorial/battles/director_blueprints.h"

// Each makes the live battle's own director, so a scripted battle looks exactly like a real one.
namespace Zendra::Vantorra::Game::Tutorial {

// Only a reference is needed here, so the full definition is left to the source file.
class FtueCardSubDirector;

using Director = std::shared_ptr<ICombatDirector>;

/// The scene puts into `Context` what it knows. `Create` checks that, and adds what the blueprint says.
template <class TBlueprint, class TContext>
struct FtueDirectorFactoryBase {
  // The context is taken by value and moved in, so Create changes the factory's own copy and not
  // the caller's object.
  FtueDirectorFactoryBase(const TBlueprint& blueprint, TContext context)
      : Blueprint(blueprint), Context(std::move(context)) {}

  // A reference, so the blueprint must outlive the factory; never pass a temporary.
  const TBlueprint& Blueprint;
  // Not const, because Create writes the script's values into it before it makes the director.
  TContext Context;
};

struct FtueHybridCombatInitializedDirectorFactory
    : FtueDirectorFactoryBase<FtueHybridCombatInitializedDirectorBlueprint, HybridCombatInitializedDirectorContext> {
  using FtueDirectorFactoryBase::FtueDirectorFactoryBase;
  // This blueprint has no data of its own, so Create only checks the context.
  Director Create();
};

struct FtueHybridWaveStartedDirectorFactory
    : FtueDirectorFactoryBase<FtueHybridWaveStartedDirectorBlueprint, HybridWaveStartedDirectorContext> {
  using FtueDirectorFactoryBase::FtueDirectorFactoryBase;
  Director Create();
};

struct FtueHybridTurnStartedDirectorFactory
    : FtueDirectorFactoryBase<FtueHybridTurnStartedDirectorBlueprint, HybridTurnStartedDirectorContext> {
  using FtueDirectorFactoryBase::FtueDirectorFactoryBase;
  Director Create();
};

struct FtueHybridAbilityExecutionDirectorFactory
    : FtueDirectorFactoryBase<FtueHybridAbilityExecutionDirectorBlueprint, HybridAbilityExecutionDirectorContext> {
  using FtueDirectorFactoryBase::FtueDirectorFactoryBase;
  // Takes the sub-director as an argument because it also removes the played card. The context
  // keeps a pointer to it, so it must live as long as that context is used.
  Director Create(FtueCardSubDirector& cardSubDirector);
};

struct FtueHybridCombatEndedDirectorFactory
    : FtueDirectorFactoryBase<FtueHybridCombatEndedDirectorBlueprint, HybridCombatEndedDirectorContext> {
  using FtueDirectorFactoryBase::FtueDirectorFactoryBase;
  // May also replace the global dungeon rewards, when the blueprint asks for the reward screen.
  Director Create();
};

struct FtueClassicCombatInitializedDirectorFactory
    : FtueDirectorFactoryBase<FtueClassicCombatInitializedDirectorBlueprint, ClassicCombatInitializedDirectorContext> {
  using FtueDirectorFactoryBase::FtueDirectorFactoryBase;
  Director Create();
};

struct FtueClassicWaveStartedDirectorFactory
    : FtueDirectorFactoryBase<FtueClassicWaveStartedDirectorBlueprint, ClassicWaveStartedDirectorContext> {
  using FtueDirectorFactoryBase::FtueDirectorFactoryBase;
  // Needs the turn order presenter on top of what the card battle's wave needs.
  Director Create();
};

struct FtueClassicTurnStartedDirectorFactory
    : FtueDirectorFactoryBase<FtueClassicTurnStartedDirectorBlueprint, ClassicTurnStartedDirectorContext> {
  using FtueDirectorFactoryBase::FtueDirectorFactoryBase;
  // Call it once only: it empties the context's list of combatants and appends to its movement
  // commands.
  Director Create();
};

struct FtueClassicAbilityExecutionDirectorFactory
    : FtueDirectorFactoryBase<FtueClassicAbilityExecutionDirectorBlueprint, ClassicAbilityExecutionDirectorContext> {
  using FtueDirectorFactoryBase::FtueDirectorFactoryBase;
  Director Create();
};

struct FtueClassicCombatEndedDirectorFactory
    : FtueDirectorFactoryBase<FtueClassicCombatEndedDirectorBlueprint, ClassicCombatEndedDirectorContext> {
  using FtueDirectorFactoryBase::FtueDirectorFactoryBase;
  // Has the same effect on the global rewards as the card battle's counterpart.
  Director Create();
};

/// Fails for an ability that the game's data lacks.
Shared<Ability> GetAbility(const NamedId& abilityId);

}  // namespace Zendra::Vantorra::Game::Tutorial
