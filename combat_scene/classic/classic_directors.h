/*
 * Declares, for the start of a wave, the start of a turn and the execution of an ability, a
 * context, a director and the factory that makes it. The context adds the classic screen's parts
 * to what the base class needs. The director passes the base part up and copies the rest into its
 * members, so the context may be gone by the time it plays. A factory keeps the screen and
 * receives the engine's state with each `Create`.
 */
#pragma once

#include <vector>

#include "combat_scene/directors/ability_execution_director.h"
#include "combat_scene/directors/turn_started_director.h"
#include "combat_scene/directors/wave_started_director.h"
#include "combat_scene/presentation/presentation_context.h"
#include "combat_screen/classic/turn_order_movement.h"

namespace Zendra::Vantorra::Game::Core::Combats {

// The directors that a classic battle plays differently, because they drive its screen.

class TurnOrderPresenter;

struct ClassicWaveStartedDirectorContext : WaveStartedDirectorBaseContext {
  // The `Combats::` qualifier keeps the type apart from the member, which has the same name.
  Ref<Combats::TurnOrderPresenter> TurnOrderPresenter;
};

/// Also empties the turn-order bar.
class ClassicWaveStartedDirector final : public WaveStartedDirectorBase {
 public:
  explicit ClassicWaveStartedDirector(const ClassicWaveStartedDirectorContext& context)
      : WaveStartedDirectorBase(static_cast<const WaveStartedDirectorBaseContext&>(context)),
        _turnOrderPresenter(context.TurnOrderPresenter) {}

 private:
  void SwitchRoom(bool hideHeroes) override;

  Ref<TurnOrderPresenter> _turnOrderPresenter;
};

class ClassicWaveStartedDirectorFactory final : public WaveStartedDirectorFactoryBase {
 public:
  ClassicWaveStartedDirectorFactory(CombatManagerBase& combatManager,
                                    CombatClassicPresentationContext& presentationContext,
                                    CombatPresentationTeamsLoaderBase& teamsLoader,
                                    MarkersSubDirectorBase& markersSubDirector);

 private:
  std::shared_ptr<ICombatDirector> Create(CombatState& state) override;

  Ref<CombatClassicScreen> _combatClassicScreen;
};

// `Create` fills this by position, base context first and then these members, so their order must
// match the braces there.
struct ClassicTurnStartedDirectorContext : TurnStartedDirectorContextBase {
  // Must be set: the director's constructor turns it into a reference.
  CombatantState* CurrentCombatant = nullptr;
  Ref<CombatClassicScreen> CombatScreen;
  std::vector<TurnOrderMovementCommand> TurnOrderMovementCommands;
};

/// Marks who acts, moves the turn-order bar, and shows a hero's ability buttons.
class ClassicTurnStartedDirector final : public TurnStartedDirectorBase {
 public:
  explicit ClassicTurnStartedDirector(const ClassicTurnStartedDirectorContext& context);

  Task<> ExecuteAsync() override;

 private:
  bool ShouldStartTurn() const override;
  // Read from the live state at the call, not stored at creation.
  CombatantType GetCurrentCombatantType() const override { return _currentCombatant.Type(); }
  void StartTurn() override;

  // Refers into the engine's state, so a death after creation is seen by `ShouldStartTurn`; the
  // state must outlive the director.
  CombatantState& _currentCombatant;
  Ref<CombatClassicScreen> _combatScreen;
  // Own copy, since the context in `Create` is a local variable.
  std::vector<TurnOrderMovementCommand> _turnOrderMovementCommands;
};

class ClassicTurnStartedDirectorFactory final : public TurnStartedDirectorFactoryBase {
 public:
  ClassicTurnStartedDirectorFactory(CombatManagerBase& combatManager,
                                    CombatClassicPresentationContext& presentationContext,
                                    MarkersSubDirectorBase& markersSubDirector,
                                    TurnOrderMovementController& turnOrderMovementController,
                                    IMessengerService& messengerService, std::shared_ptr<ITaskDelayer> taskDelayer);

 private:
  // Needs a current combatant in the state's turn order.
  std::shared_ptr<ICombatDirector> Create(CombatState& combatState) override;

  Ref<CombatClassicScreen> _combatClassicScreen;
  // Not owned; it must outlive the factory, which asks it for the bar's moves at each `Create`.
  TurnOrderMovementController& _turnOrderMovementController;
};

struct ClassicAbilityExecutionDirectorContext : AbilityExecutionDirectorContextBase {
  Ref<CombatClassicScreen> CombatScreen;
};

/// Hides the ability buttons first. Only active and landing abilities are animated.
class ClassicAbilityExecutionDirector final : public AbilityExecutionDirectorBase {
 public:
  explicit ClassicAbilityExecutionDirector(const ClassicAbilityExecutionDirectorContext& context)
      : AbilityExecutionDirectorBase(static_cast<const AbilityExecutionDirectorContextBase&>(context)),
        _combatClassicScreen(context.CombatScreen) {}

  Task<> ExecuteAsync() override;

 private:
  // Needed to hide the combatant info before the ability is performed.
  Ref<CombatClassicScreen> _combatClassicScreen;
};

class ClassicAbilityExecutionDirectorFactory final : public AbilityExecutionDirectorFactoryBase {
 public:
  ClassicAbilityExecutionDirectorFactory(CombatManagerBase& combatManager,
                                         CombatClassicPresentationContext& presentationContext);

 private:
  std::shared_ptr<ICombatDirector> Create(CombatState& combatState) override;

  Ref<CombatClassicScreen> _combatClassicScreen;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
