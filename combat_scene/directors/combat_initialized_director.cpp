/*
 * Builds the opening director when the engine reports an initialized state, and has it load the
 * player's heroes when it plays. The hybrid variant resolves its card events first and then runs
 * the same loading.
 */
#include "combat_scene/directors/combat_initialized_director.h"

#include "combat_scene/directors/card_sub_director.h"
#include "combat_scene/presentation/teams_loader.h"

namespace Zendra::Vantorra::Game::Core::Combats {

Task<> CombatInitializedDirectorBase::ExecuteAsync() {
  _context.CombatPresentationTeamsLoader->LoadPlayers(_context.PlayerCombatants);
  co_return;
}

Task<> HybridCombatInitializedDirector::ExecuteAsync() {
  // Wrapped in `Await`, so that cancelling during the card events ends the director here and the
  // heroes are never loaded.
  co_await Await(_cardSubDirector.ResolveCardEventsAsync());
  co_await CombatInitializedDirectorBase::ExecuteAsync();
}

CombatInitializedDirectorFactoryBase::CombatInitializedDirectorFactoryBase(
    CombatManagerBase& combatManager, CombatPresentationTeamsLoaderBase& teamsLoader)
    : _presentationTeamsLoader(teamsLoader) {
  // `Create` is pure virtual at this point; the lambda may call it because it runs only once the
  // event fires.
  CreateOn(combatManager.StateInitialized, [this](CombatState& state) { return Create(state); });
}

std::shared_ptr<ICombatDirector> ClassicCombatInitializedDirectorFactory::Create(CombatState& state) {
  return std::make_shared<ClassicCombatInitializedDirector>(CreateDirectorContext(state));
}

std::shared_ptr<ICombatDirector> HybridCombatInitializedDirectorFactory::Create(CombatState& state) {
  return std::make_shared<HybridCombatInitializedDirector>(
      HybridCombatInitializedDirectorContext{CreateDirectorContext(state), &_cardSubDirector});
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
