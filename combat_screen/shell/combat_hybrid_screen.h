#pragma once

#include <span>
#include <vector>

#include "combat_engine/hybrid/card.h"
#include "combat_screen/shell/combat_screen_base.h"

namespace Zendra::Vantorra::Platform {
class Label;
class SignalBus;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {
class IMessengerService;
}

namespace Zendra::Vantorra::Game::Core::Combats {

class CombatService;
class CombatSpeedPresenter;
struct UltimateAbilitySignal;

/// The screen of the card battle. The deck and the moves counter below it wire themselves.
class CombatHybridScreen final : public CombatScreenBase {
 public:
  void SetDebugText(int numberOfMoves, int maxNumberOfMoves, std::span<const Hybrid::Card> currentHand);
  void Terminate() override;

 private:
  void InitializeInternal(CombatScreenState& state) override;
  void SkipTurn();
  void OnUltimateAbility(const UltimateAbilitySignal& signal);
  void OnCombatEnded();

  std::vector<Ref<SceneObject>> _disableObjectsOnUltimate;
  Ref<SceneObject> _deckTransform;
  /// Never the button of the moves counter, or a click would pass twice.
  Ref<Button> _skipTurnButton;
  Ref<CombatSpeedPresenter> _combatSpeedPresenter;
  Vec3 _deckOutsidePosition{0};
  Ref<Label> _debugTextInformation;

  Injected<SignalBus> _signalBus;
  Injected<CombatService> _combatService;
  Injected<IMessengerService> _messengerService;
  Vec3 _deckInitialPosition{0};
  Subscriptions _subscriptions;

  BOOST_DESCRIBE_CLASS(CombatHybridScreen, (CombatScreenBase), (), (),
                       (_disableObjectsOnUltimate, _deckTransform, _skipTurnButton, _combatSpeedPresenter,
                        _deckOutsidePosition, _debugTextInformation))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
