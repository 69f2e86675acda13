/*
 * Declares the directors that open a battle and their factories, in a classic and a hybrid form.
 * The factory base turns the battle's state into a context holding the player's combatants and the
 * loader; the derived factory picks the director, and the hybrid one adds the card sub-director.
 * The director keeps the context until it plays, while the loader and the card sub-director are
 * borrowed and must live that long.
 */
#pragma once

#include "combat_scene/directors/combat_director.h"

namespace Zendra::Vantorra::Game::Core::Combats {

class CardSubDirector;
class CombatPresentationTeamsLoaderBase;

// The loader has no default that works: it must be set before the director plays, as it is used
// without a check.
struct CombatInitializedDirectorContextBase {
  CombatantList PlayerCombatants;
  CombatPresentationTeamsLoaderBase* CombatPresentationTeamsLoader = nullptr;
};

using ClassicCombatInitializedDirectorContext = CombatInitializedDirectorContextBase;

struct HybridCombatInitializedDirectorContext : CombatInitializedDirectorContextBase {
  // Must not be null, because the hybrid director turns it into a reference in its constructor.
  Combats::CardSubDirector* CardSubDirector = nullptr;
};

/// The first director of a battle: it puts the heroes on the stage.
class CombatInitializedDirectorBase : public CombatDirectorBase {
 public:
  // Takes the context by value and moves it, so a temporary's list need not be copied again.
  explicit CombatInitializedDirectorBase(CombatInitializedDirectorContextBase context) : _context(std::move(context)) {}

  Task<> ExecuteAsync() override;

 private:
  CombatInitializedDirectorContextBase _context;
};

class ClassicCombatInitializedDirector final : public CombatInitializedDirectorBase {
 public:
  using CombatInitializedDirectorBase::CombatInitializedDirectorBase;
};

/// Hands the first cards to the deck before that.
class HybridCombatInitializedDirector final : public CombatInitializedDirectorBase {
 public:
  // The cast selects the base part of the context, which is copied; the sub-director is kept apart
  // from it.
  explicit HybridCombatInitializedDirector(const HybridCombatInitializedDirectorContext& context)
      : CombatInitializedDirectorBase(static_cast<const CombatInitializedDirectorContextBase&>(context)),
        _cardSubDirector(*context.CardSubDirector) {}

  Task<> ExecuteAsync() override;

 private:
  CardSubDirector& _cardSubDirector;
};

class CombatInitializedDirectorFactoryBase : public CombatDirectorFactoryBase {
 protected:
  // Subscribes to the state's initialization, so the factory has to exist before the engine
  // reports that.
  CombatInitializedDirectorFactoryBase(CombatManagerBase& combatManager,
                                       CombatPresentationTeamsLoaderBase& teamsLoader);

  virtual std::shared_ptr<ICombatDirector> Create(CombatState& state) = 0;
  // Runs when the event fires, so the director gets the player's combatants as they are listed
  // then. The loader is passed on as a pointer to the factory's own reference and is therefore
  // never null.
  CombatInitializedDirectorContextBase CreateDirectorContext(const CombatState& state) const {
    return {state.Players().Combatants(), &_presentationTeamsLoader};
  }

 private:
  CombatPresentationTeamsLoaderBase& _presentationTeamsLoader;
};

class ClassicCombatInitializedDirectorFactory final : public CombatInitializedDirectorFactoryBase {
 public:
  ClassicCombatInitializedDirectorFactory(CombatManagerBase& combatManager,
                                          CombatPresentationTeamsLoaderBase& teamsLoader)
      : CombatInitializedDirectorFactoryBase(combatManager, teamsLoader) {}

 private:
  std::shared_ptr<ICombatDirector> Create(CombatState& state) override;
};

class HybridCombatInitializedDirectorFactory final : public CombatInitializedDirectorFactoryBase {
 public:
  HybridCombatInitializedDirectorFactory(CombatManagerBase& combatManager,
                                         CombatPresentationTeamsLoaderBase& teamsLoader,
                                         CardSubDirector& cardSubDirector)
      : CombatInitializedDirectorFactoryBase(combatManager, teamsLoader), _cardSubDirector(cardSubDirector) {}

 private:
  std::shared_ptr<ICombatDirector> Create(CombatState& state) override;

  // Shared by all directors of this factory, and not owned.
  CardSubDirector& _cardSubDirector;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
