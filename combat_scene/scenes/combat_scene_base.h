#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat_engine/combat_manager.h"
#include "combat_scene/directors/combat_director.h"
#include "combat_scene/presentation/presentation_context.h"
#include "combat_screen/bars/buff_view.h"
#include "combat_screen/bars/character_bar.h"
#include "combat_screen/bars/combat_text.h"
#include "foundation/scenes/scene_base.h"
#include "foundation/ui/ui_service.h"
#include "platform/container/injected.h"

namespace Zendra::Vantorra::Game {
class ApiGatewayClient;
class AutoCombatModel;
class FtueService;
class GenericDialog;
class ILevelStateAnalytics;
class IMessengerService;
class ISceneObjectPoolService;
class ISceneService;
class ITaskDelayer;
class QualitySettingsService;
struct GlobalStateService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Core::Combats {

class ActionGate;
class CombatSpeedController;
class CombatTargets;
class IClockKeeperAdapter;
class MarkersSubDirector;

/// Battles take what they need from the global state, and read none of this.
struct CombatSceneContext : SceneContext {
  std::vector<std::string> EnvironmentId;
  std::vector<std::string> PlayerHeroes;
  std::vector<std::string> EnemyHeroes;
};
BOOST_DESCRIBE_STRUCT(CombatSceneContext, (), (EnvironmentId, PlayerHeroes, EnemyHeroes))

class CombatDebugSceneContextProvider final : public DebugSceneContextProviderBase<CombatSceneContext> {
 public:
  std::shared_ptr<CombatSceneContext> CreateContext() override {
    return std::make_shared<CombatSceneContext>(_context);
  }

 private:
  CombatSceneContext _context;

  BOOST_DESCRIBE_CLASS(CombatDebugSceneContextProvider, (Component), (), (), (_context))
};

/// The root of every battle scene. It has the battle signed, prepares the stage and the screen, offers the exit, and
/// supplies the steps that all battle loops share. See docs/battle-scene.md.
class CombatSceneBase : public SceneBaseOf<CombatSceneContext> {
 public:
  static constexpr const char* ExitCombatConfirmationDialogTitle =
      "Are you sure that you want to exit the combat? \n Your progress will not be saved.";

  CombatSceneBase();
  ~CombatSceneBase() override;

  /// Null until the engine has been initialised. A worker may be changing it: see `ActionGate`.
  const std::shared_ptr<CombatState>& State() const { return _state; }
  const std::shared_ptr<CombatTargets>& Targets() const { return _targets; }

  void Terminate() override;

 protected:
  /// A derived scene awaits this first. When the battle cannot start, the player is told and led out, and the routine
  /// ends as cancelled.
  Routine InitializeInternal(std::shared_ptr<CombatSceneContext> context) override;
  virtual UiId CombatUiId() const = 0;
  virtual std::shared_ptr<CombatPresentationContextBase> CreatePresentationContext(Ref<CombatMarkerBase> groundMarker,
                                                                                   Ref<CombatScreenBase> screen) = 0;
  /// Called once, when the player leaves, the battle fails or the scene ends; perhaps while it is still loading. No
  /// action is in flight then. Overrides unhook what they have made so far.
  virtual void OnBattleStopped() {}

  /// Builds the state from the signed start, and fails as `InitializeInternal` does. It blocks on the server.
  void InitializeEngine(std::shared_ptr<CombatManagerBase> combatManager);
  void SetLoadingSettings(bool enable);
  /// Tells the player of the loop's error, if it ends with one, and offers the exit.
  Task<> Supervise(Task<> loop);

  static bool ShouldRunCombat(const CombatState& state);
  /// True when the start has already ended the turn.
  bool StartNextTurn();
  void HandleEndTurn();

  /// Every wait of a loop goes through one of these, which end it quietly once the battle has stopped.
  template <class T>
  UnlessCanceled<T> Await(Task<T> task) const {
    return {std::move(task), _stopped.Token()};
  }
  UnlessCanceled<void> PlayDirectors() const { return Await(_combatDirectorController->ExecuteAsync()); }
  UnlessCanceled<void> ExecuteOnWorker(std::function<void()> action);

  Injected<IUiService> _uiService;
  Injected<ILevelStateAnalytics> _levelAnalytics;
  Injected<QualitySettingsService> _qualitySettingsService;
  Injected<GlobalStateService> _globalState;
  Injected<FtueService> _ftueService;
  Injected<IClockKeeperAdapter> _clockKeeperAdapter;
  Injected<ApiGatewayClient> _gateway;
  Injected<IMessengerService> _messengerService;
  Injected<ActionGate> _gate;

  Ref<DungeonSettings> _dungeonSettings;
  /// Waits on the battle's clock.
  std::shared_ptr<ITaskDelayer> _taskDelayer;
  std::shared_ptr<AutoCombatModel> _autoCombatModel;
  Ref<CombatScreenBase> _combatScreen;
  std::shared_ptr<CombatPresentationContextBase> _presentationContext;
  CombatContext _signedContext;
  std::shared_ptr<CombatTargets> _targets;
  std::unique_ptr<MarkersSubDirector> _markersSubDirector;
  /// The derived scene makes it; the base terminates it.
  std::shared_ptr<CombatDirectorController> _combatDirectorController;

 private:
  void OnDestroy() override { StopBattle(); }

  Task<CombatContext> SignBattle();
  void AddPools();
  void TakeCombatSettings();
  std::vector<std::string> GetEnvironmentIds() const;
  void AnnounceStart();

  void GoToMainListener(const std::string& buttonId);
  void OpenExitDialog();
  Task<> Fail(const std::exception& error, const std::string& message);
  void StopBattle();
  void Leave();
  void GoToLevelSelectScreen();

  Injected<ISceneObjectPoolService> _poolService;
  Injected<ISceneService> _sceneService;
  Ref<CharacterBar> _characterBarTemplate;
  Ref<CombatText> _combatTextTemplate;
  Ref<BuffView> _buffTemplate;
  Ref<CombatMarkerBase> _activeCharacterGroundMarker;
  std::shared_ptr<CombatManagerBase> _combatManager;
  std::shared_ptr<CombatState> _state;
  std::unique_ptr<CombatSpeedController> _combatSpeedController;
  Ref<GenericDialog> _exitDialog;
  Subscription _exitDialogRemoval;
  Subscription _buttonEvents;
  CancellationSource _stopped;

  BOOST_DESCRIBE_CLASS(CombatSceneBase, (SceneBase), (), (_dungeonSettings),
                       (_characterBarTemplate, _combatTextTemplate, _buffTemplate, _activeCharacterGroundMarker))
};

/// Notes whether the engine ends the turn, in any of its four ways, while the listener lives.
class EndTurnListener {
 public:
  explicit EndTurnListener(CombatManagerBase& combatManager);
  EndTurnListener(const EndTurnListener&) = delete;

  bool TurnEnded() const { return _turnEnded; }

 private:
  bool _turnEnded = false;
  Subscriptions _engineEvents;
};

Subscriptions ListenToTurnEnds(CombatManagerBase& combatManager,
                               const std::function<void(const CombatEventArgs&)>& onTurnEnded);

}  // namespace Zendra::Vantorra::Game::Core::Combats
