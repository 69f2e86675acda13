#pragma once

#include <memory>
#include <vector>

#include "combat_scene/scenes/combat_scene_base.h"
#include "tutorial/battles/ability_results.h"
#include "tutorial/battles/director_factories.h"
#include "tutorial/battles/sub_directors.h"

namespace Zendra::Vantorra::Game::Tutorial {

/// A battle that the tutorial's behaviours drive in place of the engine. It keeps its own lists of combatants, plays
/// each behaviour to its end, and then advances the tutorial. An error ends the battle as in a real one.
class FtueCombatSceneBase : public CombatSceneBase {
 public:
  static constexpr float DelayBeforeStartNewTurnDirector = 0.3f;
  static constexpr const char* PlayerCharacterTag = "PlayerCharacter{0}";
  static constexpr const char* EnemyCharacterTag = "NpcCharacter{0}";
  static constexpr const char* PlayerCharacterHealthBarTag = "PlayerCharacterHealthBar{0}";
  static constexpr const char* EnemyCharacterHealthBarTag = "NpcCharacterHealthBar{0}";

  /// The heroes, then the enemies of the current wave.
  CombatantList AllCombatants() const;

 protected:
  Routine InitializeInternal(std::shared_ptr<CombatSceneContext> context) override;
  void OnBattleStopped() override { _announcements.Dispose(); }

  /// The last part of a derived scene's initialisation.
  void StartScript(std::shared_ptr<CombatManagerBase> combatManager);
  /// Null for a blueprint of the other kind of battle.
  virtual Task<Director> CreateDirector(const FtueCombatDirectorBlueprint* blueprint) = 0;
  /// False when this kind of battle has no cards.
  virtual bool ExecuteCardBehaviour(const FtueStepBehaviour&) { return false; }
  virtual void OnWaveEnd() {}

  /// The characters that the step's `ForceGoToFtueCombat` lists.
  std::vector<Guid> ScriptedHeroes() const;
  CombatantList Players() const;
  void SetCombatantTags() const;

  // These do what both kinds of battle do for a director, and give the common part of its context.
  CombatInitializedDirectorContextBase PrepareInitialized();
  WaveStartedDirectorBaseContext PrepareWave(const FtueWaveStartedDirectorBlueprint& blueprint);
  TurnStartedDirectorContextBase PrepareTurn(std::shared_ptr<AbilityResult> emptyResult) const;
  /// Gives the targets their new health.
  FtueAbilityResultFactory::Cast ApplyEffects(const FtueAbilityExecutionDirectorBlueprint& blueprint);
  AbilityExecutionDirectorContextBase PrepareAbility(const FtueAbilityExecutionDirectorBlueprint& blueprint,
                                                     std::shared_ptr<AbilityResult> result) const;
  CombatEndedDirectorContextBase PrepareEnd();

 private:
  using States = std::vector<std::shared_ptr<CombatantState>>;

  void ExecuteNewBehaviour(const FtueStepBehaviour& behaviour);
  Task<> Play(const FtueStepBehaviour* behaviour);
  Task<> ExecuteCombatDirector(const FtueStepBehaviour* behaviour);
  void ExecuteCombatantBehaviour(const FtueStepBehaviour& behaviour);
  void SetTargetOnCharacter(const NamedId& characterId);
  [[noreturn]] void FailAsUnplayable(const FtueStepBehaviour& behaviour) const;

  const FtueStepBehaviour& CombatFtueBehaviour() const;
  CombatantList Enemies() const;
  void SetCombatants(int waveIndex);
  void FillWithLockedCombatants();
  void UpdateCombatantHealth(const Guid& combatantId, FixedPoint health);

  std::unique_ptr<FtueCombatPresentationTeamsLoader> _teamsLoader;
  std::unique_ptr<FtueMarkersSubDirector> _scriptedMarkers;
  const FtueStep* _step = nullptr;
  std::shared_ptr<CombatState> _combatState;
  int _currentWave = -1;
  States _playerCombatants;
  States _previousEnemyCombatants;
  States _enemyCombatants;
  /// A model's last result may still point at them.
  States _replacedCombatants;
  Subscription _announcements;

  BOOST_DESCRIBE_CLASS(FtueCombatSceneBase, (CombatSceneBase), (), (), ())
};

}  // namespace Zendra::Vantorra::Game::Tutorial
