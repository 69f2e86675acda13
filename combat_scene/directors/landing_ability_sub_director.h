#pragma once

#include <memory>

#include "combat_engine/state/combat_state.h"
#include "combat_scene/model/namespaces.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/ui/ui_service.h"
#include "platform/container/injected.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// Announces the leader's landing, and brings in the other heroes when its timeline says so. Make it with
/// `make_shared`.
class LandingAbilitySubDirector : public std::enable_shared_from_this<LandingAbilitySubDirector> {
 public:
  static constexpr const char* HeroesArrival = "HeroesArrival";
  static constexpr float ArrivalSeconds = 2.25f;

  LandingAbilitySubDirector(CombatantList playerCombatants, CombatantList enemyCombatants,
                            const CombatantState& combatantState);

  /// Shows the banner and the enemies' bars, and is done when it returns.
  Task<> ExecuteAsync();
  /// Starts the arrival unless the timeline has.
  void ValidateHeroArrivalTrigger();
  /// Ends when the arrival has played out, or failed.
  Task<> HeroArrivalTask() const { return _heroArrival.GetTask(); }
  void Terminate() { _animationEvents.Dispose(); }

 private:
  void ShowLandingAbilityBanner();
  Task<> PlayHeroArrivalAsync();

  Injected<IUiService> _uiService;
  Injected<IMessengerService> _messengerService;
  CombatantList _playerCombatants;
  CombatantList _enemyCombatants;
  const CombatantState& _combatantState;
  CompletionSource<> _heroArrival;
  bool _heroArrivalTriggered = false;
  Subscription _animationEvents;
};

struct LandingAbilitySubDirectorFactory {
  /// For the current combatant.
  static std::shared_ptr<LandingAbilitySubDirector> Create(const CombatState& combatState);
};

/// Plays the arrival of each living hero that is hidden. False when there was none.
bool PlayArrivalOfHiddenHeroes(const CombatantList& combatants);

}  // namespace Zendra::Vantorra::Game::Core::Combats
