#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "combat_scene/model/presented_combatant.h"
#include "commons/event.h"
#include "platform/container/injected.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Platform {
class Camera;
}

namespace Zendra::Vantorra::Game {
class CharacterView;
class ISceneObjectPoolService;
class IStatusEffectsIconLoader;
class IUiService;
struct GlobalStateService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Core::Combats {

class AbilityResult;
class CharacterBar;
class CombatScreenBase;

/// One combatant on the stage: its model, its bar, and all that directors do with them.
class CharacterPresentation final : public ICharacterPresentation {
 public:
  CharacterPresentation();
  CharacterPresentation(const CharacterPresentation&) = delete;

  void Load(const std::string& assetId);
  /// Returns the bar to its pool and destroys the model.
  void Terminate();

  Ref<SceneObject> Transform() const override;
  Ref<TargetView> GetAbilityTargetData() const override;
  const Ref<CharacterBar>& HealthBar() const { return _healthBar; }
  bool IsVisible() const;
  float GetSize() const;
  Vec3 GetHeadAnchor() const;
  Vec3 GetHealthBarAnchorPosition() const;

  void SetParent(Ref<SceneObject> parent) override;
  void SetRotation(bool active, bool isPlayerTeam) override;
  void Show(bool state, bool ignoreEnableOnAnimations) override;
  /// Hides the model, and the bar for good.
  void DisableCharacter();
  void SetColor(CharacterColor color);
  /// Lets its timelines take the main camera.
  void SetCameraRigBlender();

  void PlayArrival();
  /// These two end with their timeline, and at once for a model that is hidden.
  Task<> PlayLandingAbility(bool isShortVersion, const SceneObject& startPosition, const SceneObject& endPosition);
  Task<> PlayAbility(int abilityIndex);
  void SetAbilityResult(std::shared_ptr<AbilityResult> abilityResult);
  void PlayRun();
  void PlayHurtAnimation();
  void PlayDeathAnimation();
  void LieFallen() override;
  void PlayReviveAnimation();
  void PlayVictoryAnimation() override;
  void PlayExhaustionAnimation() override;
  void ExitExhaustionAnimation();
  void EnableStealth();
  void DisableStealth() override;

  void ShowHealthBar();
  void HideHealthBar() override;
  void SetHealthBar(bool enable) { enable ? ShowHealthBar() : HideHealthBar(); }
  void SetHealth(double amount, bool animate);
  /// Fills the bar too.
  void SetMaxHealth(double amount, bool animate);
  void SetShield(double amount);
  void SetUltimateCharge(int charge);
  void ShowBuff(const std::string& assetId, int cooldown);
  void RemoveBuff(const std::string& assetId);
  void SetHealthBarBuff(const std::string& assetId, int cooldown);

  /// Texts that come in a burst rise one after the other. `controller` picks the style.
  void ShowAbilityText(const std::string& assetId, const std::string& controller = {});
  void ShowHealthText(std::int64_t value, const std::string& controller);
  /// `value` is the change of health: negative for damage.
  void TakeDamage(std::int64_t value, bool isAlive, const std::string& controller);
  /// Does nothing during automatic combat.
  void ShowDetails(CombatantState& combatant);

  Event<CharacterPresentation&> Selected;
  Event<CharacterPresentation&> OnHold;

 private:
  /// False when the model was told to stay hidden this once.
  bool ShowForAnimation();
  Ref<SceneObject> HealthBarsAnchor() const;

  Injected<IStatusEffectsIconLoader> _statusEffectsIconLoader;
  Injected<ISceneObjectPoolService> _sceneObjectPoolService;
  Injected<GlobalStateService> _globalStateService;
  Injected<IUiService> _uiService;
  Ref<CombatScreenBase> _combatScreen;
  Ref<CharacterView> _view;
  Ref<CharacterBar> _healthBar;
  Ref<Camera> _camera;
  Subscriptions _touches;
  bool _ignoreEnableOnAnimations = false;
  std::optional<double> _lastTimeDisplayedCombatText;
  float _accumulatedDelay = 0;
};

/// An error for a combatant that has not been put on the stage.
CharacterPresentation& PresentationOf(const CombatantState& combatant);

}  // namespace Zendra::Vantorra::Game::Core::Combats
