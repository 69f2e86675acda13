/*
 * Turns calls from the game into changes on one character's model: triggers go to the animator and
 * the timelines, targets to the locators and the timeline chooser, and input on the model comes
 * back out as `Selected` and `Hold`. The parts for this sit in `_components` and `_locators`, set
 * in the template or found on loading. They must be in place before `Initialize`, which hooks up
 * just the effect manager and input handler that it finds at that moment. A missing chooser is
 * passed over when setting targets or triggers, but playing an ability needs one.
 */
#include "combat_scene/characters/character_view.h"

#include "combat_scene/characters/character_weapon_controller.h"
#include "combat_scene/effects/character_effect_manager.h"
#include "combat_scene/effects/mirrored_effects.h"
#include "combat_scene/timelines/timeline_chooser.h"
#include "foundation/characters/character_input_event_handler.h"
#include "foundation/characters/rotate_towards_camera.h"
#include "platform/animation/animation_controller.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/capsule_collider.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(CharacterView);

void CharacterView::OnLoaded() {
  // The animator stands for the whole set: once it is set, no search runs, even if other parts are
  // empty.
  if (!_components.Animator) AutoFindComponents();
}

void CharacterView::Initialize() {
  // `exchange` returns the old flag, so the first call goes on and later ones stop here. Without
  // it, a second call would subscribe again and one click would raise `Selected` twice.
  if (std::exchange(_isInitialized, true)) return;
  if (_components.EffectManager) _components.EffectManager->Initialize(*this);
  if (const auto& input = _components.CharacterInputEventHandler) {
    _input += input->OnClickCallback.Subscribe([this] { OnSelect(); });
    _input += input->OnHoldCallback.Subscribe([this] { OnHold(); });
  }
}

void CharacterView::Terminate() {
  // Only the listeners go. `_isInitialized` and `_input` stay as they are, so new listeners can be
  // added without another `Initialize`.
  Selected = {};
  Hold = {};
}

Ref<SceneObject> CharacterView::EffectParent() const {
  return _components.EffectManager ? &_components.EffectManager->Owner() : &Owner();
}

void CharacterView::TriggerAnimation(const std::string& eventName) {
  Animator()->SetTrigger(eventName);
  if (_components.TimelineChooser) _components.TimelineChooser->PlayTimelineAnimationTriggerOverride(eventName);
}

void CharacterView::ResetAnimationTrigger(const std::string& trigger) { Animator()->ResetTrigger(trigger); }

void CharacterView::SetBoolOnAnimator(const std::string& eventName, bool value) {
  Animator()->SetBool(eventName, value);
}

void CharacterView::PlayArrival() { StartRoutine(PlayAnimation("ArriveTrigger")); }

// The name is taken by value because the coroutine keeps it in its frame; a reference to the
// temporary string from `PlayArrival` could dangle.
Routine CharacterView::PlayAnimation(std::string triggerName) {
  Animator()->SetTrigger(triggerName);
  // The animator needs a frame to act on the trigger before `NextStateLength` can refer to the
  // state that follows.
  co_await NextFrame();
  co_await WaitSeconds(Animator()->NextStateLength());
}

Task<> CharacterView::PlayAbilityTimelineAsync(int abilityIndex, std::function<void()> onCompleted) {
  return _components.TimelineChooser->PlayAbilityTimeline(abilityIndex, std::move(onCompleted));
}

Task<> CharacterView::PlayLandingSkill(std::function<void()> onCompleted, bool isShortVersion) {
  return _components.TimelineChooser->PlayLandingAbility(std::move(onCompleted), isShortVersion);
}

void CharacterView::SetLandingSkillPositions(Vec3 startPosition, Vec3 endPosition) {
  _locators.SetLandingSkillPositions(startPosition, endPosition);
}

void CharacterView::SetTargets(std::vector<Ref<TargetView>> targets) {
  if (_components.TimelineChooser) _components.TimelineChooser->SetTargets(std::move(targets));
}

void CharacterView::SetAbilityResult(std::shared_ptr<IAbilityViews> result) {
  TargetView::SetAbilityResult(result);
  // Without a result the targets are cleared, but the target locator stays where it was last put.
  if (!result) return SetTargets({});
  SetTarget(result->SelectedTargetView());
  SetTargets(result->TargetsViews());
}

std::vector<Ref<TargetView>> CharacterView::AbilityTargets() const {
  if (!_components.TimelineChooser) return {};
  auto targets = _components.TimelineChooser->AbilityTargets();
  std::erase(targets, nullptr);
  return targets;
}

std::vector<Ref<TargetView>> CharacterView::ResultTargets() const {
  return AbilityResult() ? AbilityResult()->TargetsViews() : AbilityTargets();
}

void CharacterView::SetCameraRigBlender(Ref<CameraBlender> blender) {
  _components.TimelineChooser->SetCameraRigBlender(std::move(blender));
}

void CharacterView::SetColor(CharacterColor heroColor) {
  // Remembered even if the model cannot be recoloured, so `GetColor` returns what was asked for.
  _characterColor = heroColor;
  if (_data.Recolorable) _components.SetColor(heroColor);
}

void CharacterView::SetRotationTowardsCamera(bool active, bool flipped) {
  // An offset of 30 becomes -30 when flipped; an inactive rotation is 0 on either side.
  const float offset = flipped ? -_data.RotationOffset : _data.RotationOffset;
  _components.SetRotationTowardsCamera(active ? offset : 0);
}

void CharacterView::FlipParticleSystems() { MirrorParticles(Owner()); }

void CharacterView::SetStealth(float value) {
  const auto shader = Shader::Find(value > 0 ? StealthShader : CharacterShader);
  for (const auto& skin : _components.SkinnedMeshRenderers) {
    Material& material = skin->OwnMaterial();
    // Both shader names contain "Character", so a material that was swapped once passes this test
    // again and can be swapped back. Other materials keep their shaders.
    if (material.GetShader()->ShaderName().find("Character") == std::string::npos) continue;
    material.SetShader(shader);
    // Asked after the swap, since the answer depends on the new shader.
    if (material.HasProperty(StealthProperty)) material.SetFloat(StealthProperty, value);
  }
}

void CharacterView::AutoFindComponents() {
  _components.GetComponents(*this);
  _locators.GetComponents(*this);
}

void CharacterView::AutoSetup() {
  _components.AutoSetup(*this);
  _locators.AutoSetup(*this);
  _data.AutoSetup(*this);
}

}  // namespace Zendra::Vantorra::Game
