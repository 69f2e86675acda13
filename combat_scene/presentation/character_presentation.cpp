/*
 * Joins one combatant's model with its health bar, and turns calls from the battle into
 * animations, bar changes and floating texts. `Load` has to come first: it creates the model,
 * takes a bar from the pool and subscribes to touches, and the other methods then work on that
 * model and bar. `Terminate` gives all of this up again. Plain animations go straight to the
 * model, while buffs and damage first choose between a pose, a look, a change of the bar and a
 * text.
 */
#include "combat_scene/presentation/character_presentation.h"

#include <cstdlib>

#include "combat_scene/characters/character_view.h"
#include "combat_scene/model/ability_result.h"
#include "combat_scene/model/status_effects_settings.h"
#include "combat_screen/bars/character_bar.h"
#include "combat_screen/bars/combat_text.h"
#include "combat_screen/details/details_dialog.h"
#include "combat_screen/shell/combat_screen_base.h"
#include "commons/enums.h"
#include "commons/guards.h"
#include "foundation/loaders/built_in_loaders.h"
#include "foundation/loaders/view_loaders.h"
#include "foundation/pools/pool_service.h"
#include "foundation/presentation/scene_extensions.h"
#include "foundation/ui/ui_service.h"
#include "platform/core/engine.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/graphics/cameras/virtual_camera.h"
#include "services/state/combat_settings.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

constexpr const char* HurtTrigger = "HurtTrigger";
constexpr const char* DeathTrigger = "DeathTrigger";
constexpr const char* ReviveTrigger = "ReviveTrigger";
constexpr const char* RunTrigger = "RunTrigger";
constexpr const char* VictoryTrigger = "VictoryTrigger";
constexpr const char* FallenTrigger = "FallenTrigger";
constexpr const char* ExhaustionTrigger = "IncapacitatedTrigger";
constexpr const char* ExhaustionFlag = "KeepIncapacitatedBool";
// Serves twice: as the longest gap, in seconds, that still counts as a burst, and as the delay
// added for each further text in it.
constexpr float TextThreshold = 0.25f;
constexpr float StealthLook = 0.5f;

bool IsNothing(const std::string& assetId) { return assetId.empty() || assetId == StatusEffectIds::None; }

bool Exhausts(const std::string& assetId) {
  return assetId == StatusEffectIds::Sleep || assetId == StatusEffectIds::Stun;
}

}  // namespace

CharacterPresentation::CharacterPresentation() {
  // Keeps the first of the two screens that is found. With neither, the reference stays null and
  // bars and texts get a null anchor.
  for (const UiId id : {UiId::CombatClassic, UiId::CombatHybrid}) {
    if (!_combatScreen) _combatScreen = _uiService->GetById(EnumName(id)).As<CombatScreenBase>();
  }
}

void CharacterPresentation::Load(const std::string& assetId) {
  _view = CharacterViewLoader().Load<CharacterView>(assetId);
  _camera = Camera::Main();
  // Passes the model's touches on as this object's own events, so that subscribers receive the
  // presentation and need not know the view.
  _touches += _view->Selected.Subscribe([this](CharacterView&) { Selected(*this); });
  _touches += _view->Hold.Subscribe([this](CharacterView&) { OnHold(*this); });
  _view->Initialize();
  _healthBar = _sceneObjectPoolService->GetObject<CharacterBar>(CharacterBar::PoolName, HealthBarsAnchor());
  // The bar is tied to a locator inside the model, so the model has to be loaded before the bar is
  // set up.
  _healthBar->Initialize(&_view->Locators().CharacterBarLocator->Owner());
}

// Touches are dropped first, so none arrives while the parts go. Both references are emptied by
// the exchange, after which `Transform` and `GetAbilityTargetData` give null, `IsVisible` is false
// and `HideHealthBar` does nothing.
void CharacterPresentation::Terminate() {
  _touches.Clear();
  _sceneObjectPoolService->ReturnObject(std::exchange(_healthBar, nullptr), CharacterBar::PoolName);
  if (const auto view = std::exchange(_view, nullptr)) view->Owner().Destroy();
}

Ref<SceneObject> CharacterPresentation::Transform() const { return _view ? &_view->Owner() : nullptr; }

Ref<TargetView> CharacterPresentation::GetAbilityTargetData() const { return _view; }

bool CharacterPresentation::IsVisible() const { return _view && _view->Owner().IsActiveInHierarchy(); }

float CharacterPresentation::GetSize() const { return _view->ViewData().NormalizedSize; }

Vec3 CharacterPresentation::GetHeadAnchor() const { return _view->Locators().HeadAnchor->Position(); }

Vec3 CharacterPresentation::GetHealthBarAnchorPosition() const {
  return _view->Locators().CharacterBarLocator->Owner().Position();
}

void CharacterPresentation::SetParent(Ref<SceneObject> parent) { _view->Owner().SetParent(std::move(parent)); }

void CharacterPresentation::SetRotation(bool active, bool isPlayerTeam) {
  // A negative x scale marks a mirrored model: at -1 the second argument is true, at 1 it is
  // false.
  _view->SetRotationTowardsCamera(active, _view->Owner().LocalScale().x < 0);
  if (!isPlayerTeam) _view->FlipParticleSystems();
  _healthBar->SetEnemy(!isPlayerTeam);
}

void CharacterPresentation::Show(bool state, bool ignoreEnableOnAnimations) {
  _view->Owner().SetActive(state);
  // Overwritten on each call, so a later `Show` with false cancels an earlier request to stay
  // hidden.
  _ignoreEnableOnAnimations = ignoreEnableOnAnimations;
}

void CharacterPresentation::DisableCharacter() {
  _view->Owner().SetActive(false);
  _healthBar->DisableCharacterBar();
}

void CharacterPresentation::SetColor(CharacterColor color) {
  _view->SetColor(color);
  _healthBar->SetColor(color);
}

void CharacterPresentation::SetCameraRigBlender() {
  if (!_camera) return;
  if (const auto blender = _camera->Owner().GetComponentInParents<CameraBlender>()) _view->SetCameraRigBlender(blender);
}

bool CharacterPresentation::ShowForAnimation() {
  // The old flag is read as the argument before `Show` clears it, which makes the request work
  // once. After `Show(false, true)`, the first arrival or landing leaves the model hidden, and the
  // second one shows it. The result comes from `IsVisible`, so a model under an inactive parent
  // also counts as hidden.
  Show(!_ignoreEnableOnAnimations, false);
  return IsVisible();
}

void CharacterPresentation::PlayArrival() {
  if (ShowForAnimation()) _view->PlayArrival();
}

Task<> CharacterPresentation::PlayLandingAbility(bool isShortVersion, const SceneObject& startPosition,
                                                 const SceneObject& endPosition) {
  if (!ShowForAnimation()) return {};
  _view->SetLandingSkillPositions(startPosition.Position(), endPosition.Position());
  return _view->PlayLandingSkill({}, isShortVersion);
}

Task<> CharacterPresentation::PlayAbility(int abilityIndex) {
  // Unlike arrival and landing, an ability does not show a hidden model.
  return IsVisible() ? _view->PlayAbilityTimelineAsync(abilityIndex) : Task<>();
}

void CharacterPresentation::SetAbilityResult(std::shared_ptr<AbilityResult> abilityResult) {
  _view->SetAbilityResult(std::move(abilityResult));
}

void CharacterPresentation::PlayRun() { _view->TriggerAnimation(RunTrigger); }

void CharacterPresentation::PlayHurtAnimation() { _view->TriggerAnimation(HurtTrigger); }

void CharacterPresentation::PlayDeathAnimation() { _view->TriggerAnimation(DeathTrigger); }

void CharacterPresentation::LieFallen() { _view->TriggerAnimation(FallenTrigger); }

void CharacterPresentation::PlayReviveAnimation() { _view->TriggerAnimation(ReviveTrigger); }

void CharacterPresentation::PlayVictoryAnimation() { _view->TriggerAnimation(VictoryTrigger); }

void CharacterPresentation::PlayExhaustionAnimation() {
  // The flag is set before the trigger fires, so the animator already has it when the pose is
  // requested. `ExitExhaustionAnimation` ends the pose by clearing the flag alone.
  _view->SetBoolOnAnimator(ExhaustionFlag, true);
  _view->TriggerAnimation(ExhaustionTrigger);
}

void CharacterPresentation::ExitExhaustionAnimation() { _view->SetBoolOnAnimator(ExhaustionFlag, false); }

void CharacterPresentation::EnableStealth() { _view->SetStealth(StealthLook); }

void CharacterPresentation::DisableStealth() { _view->SetStealth(0); }

void CharacterPresentation::ShowHealthBar() { _healthBar->ShowHealthBar(); }

void CharacterPresentation::HideHealthBar() {
  if (_healthBar) _healthBar->HideHealthBar();
}

void CharacterPresentation::SetHealth(double amount, bool animate) {
  // The second argument is where `SetMaxHealth` passes the maximum; here it is 0.
  _healthBar->SetHealth(static_cast<float>(amount), 0, animate);
}

void CharacterPresentation::SetMaxHealth(double amount, bool animate) {
  _healthBar->SetHealth(static_cast<float>(amount), static_cast<float>(amount), animate);
}

void CharacterPresentation::SetShield(double amount) { _healthBar->SetShield(static_cast<float>(amount)); }

void CharacterPresentation::SetUltimateCharge(int charge) { _healthBar->SetUltimate(charge); }

void CharacterPresentation::ShowBuff(const std::string& assetId, int cooldown) {
  if (IsNothing(assetId)) return;
  // Taunt is shown by the bar's footer alone and gets no icon. Any other effect gets an icon, and
  // Sleep, Stun and Stealth change the model as well. `RemoveBuff` has to mirror these cases, or a
  // pose, look or footer would outlast its effect.
  if (assetId == StatusEffectIds::Taunt) return _healthBar->ShowBuffFooter();
  SetHealthBarBuff(assetId, cooldown);
  if (Exhausts(assetId)) PlayExhaustionAnimation();
  if (assetId == StatusEffectIds::Stealth) EnableStealth();
}

void CharacterPresentation::RemoveBuff(const std::string& assetId) {
  if (IsNothing(assetId)) return;
  if (assetId == StatusEffectIds::Taunt) return _healthBar->HideBuffFooter();
  if (Exhausts(assetId)) ExitExhaustionAnimation();
  if (assetId == StatusEffectIds::Stealth) DisableStealth();
  _healthBar->RemoveBuff(assetId);
}

// Changes the icon only: no check for an empty id or "None", no footer and no pose. `ShowBuff`
// handles those.
void CharacterPresentation::SetHealthBarBuff(const std::string& assetId, int cooldown) {
  _healthBar->AddBuff(assetId, _statusEffectsIconLoader->Load(assetId), cooldown);
}

void CharacterPresentation::ShowAbilityText(const std::string& assetId, const std::string& controller) {
  if (IsNothing(assetId)) return;
  const double now = Time().Game;
  // The gap is measured from the previous request, not from when that text appeared. Requests at
  // 10.0, 10.1 and 10.2 get delays of 0, 0.25 and 0.5 and so follow each other; one at 11.0 starts
  // again at 0. A gap of exactly 0.25 ends the burst.
  const bool isInBurst = _lastTimeDisplayedCombatText && now - *_lastTimeDisplayedCombatText < TextThreshold;
  _accumulatedDelay = isInBurst ? _accumulatedDelay + TextThreshold : 0;
  _lastTimeDisplayedCombatText = now;
  _sceneObjectPoolService->GetObject<CombatText>(CombatText::PoolName, HealthBarsAnchor())
      ->Show(assetId, GetPositionAtDepth(*_camera, _view->Owner().Position(), 1), _accumulatedDelay, controller);
}

void CharacterPresentation::ShowHealthText(std::int64_t value, const std::string& controller) {
  // The sign is dropped, so -120 and 120 both read "120"; only `controller` can tell damage from
  // healing.
  ShowAbilityText(std::to_string(std::abs(value)), controller);
}

// The order of the cases matters. A change of -30 on a survivor plays the hurt animation and shows
// "30", while a fatal one plays the death animation with its number. A change of 50 with the bar
// at 0 is a revival and shows no number; with the bar at 20 it is healing and shows "50" alone.
// The bar must still hold the health from before the change: if `SetHealth` ran first, a revival
// would pass for healing.
void CharacterPresentation::TakeDamage(std::int64_t value, bool isAlive, const std::string& controller) {
  if (!isAlive) {
    PlayDeathAnimation();
  } else if (value < 0) {
    PlayHurtAnimation();
  } else if (_healthBar->CurrentHealth() <= 0) {
    return PlayReviveAnimation();
  }
  ShowHealthText(value, controller);
}

void CharacterPresentation::ShowDetails(CombatantState& combatant) {
  const auto& autoCombat = _globalStateService->AutoCombatModel;
  // Without an automatic combat model, the battle counts as manual and the details open.
  if (autoCombat && autoCombat->InputMode() != PlayerInputMode::Manual) return;
  auto dialog = _uiService->GetById(EnumName(UiId::DetailsDialog)).As<DetailsDialog>();
  // An open dialog is reused and only changes its combatant.
  if (!dialog) dialog = _uiService->CreateAndShow<DetailsDialog>(UiId::DetailsDialog);
  dialog->SetCombatant(combatant);
}

Ref<SceneObject> CharacterPresentation::HealthBarsAnchor() const {
  return _combatScreen ? &_combatScreen->HealthBarsAnchor()->Owner() : nullptr;
}

CharacterPresentation& PresentationOf(const CombatantState& combatant) {
  // The cast also makes it an error if the metadata holds some other kind of
  // `ICharacterPresentation`.
  return Deref(dynamic_cast<CharacterPresentation*>(FindPresentation(combatant).get()), "The combatant's presentation");
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
