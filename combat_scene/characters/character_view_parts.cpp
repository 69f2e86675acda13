/*
 * Finds the parts below a character's root, adds those that are missing and passes colours,
 * rotation and positions on to them. `GetComponents` only searches, while `AutoSetup` searches
 * first and then fills the gaps, with later steps building on parts found or made earlier. The
 * setters are const because they change the objects referred to and not the references.
 */
#include "combat_scene/characters/character_view_parts.h"

#include "combat_scene/characters/character_view.h"
#include "combat_scene/characters/character_weapon_controller.h"
#include "combat_scene/characters/previews.h"
#include "combat_scene/effects/character_effect_manager.h"
#include "combat_scene/timelines/timeline_chooser.h"
#include "foundation/characters/character_input_event_handler.h"
#include "foundation/characters/rotate_towards_camera.h"
#include "platform/animation/animation_controller.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/capsule_collider.h"
#include "platform/graphics/renderers/mesh_renderer.h"

namespace Zendra::Vantorra::Game {

namespace {

// Looks at direct children only and returns the first with that name, so repeated calls for
// "Locators" share one object.
Ref<SceneObject> CreateChild(SceneObject& parent, const std::string& name) {
  for (const auto& child : parent.Children()) {
    if (child->Name() == name) return child;
  }
  return SceneObject::Create(name, &parent);
}

// Checks just the object itself, not its children, and keeps a component that is already there.
template <class T>
Ref<T> GetOrAdd(SceneObject& object) {
  const auto found = object.GetComponent<T>();
  return found ? found : object.AddComponent<T>();
}

}  // namespace

REGISTER_TYPE(CharacterViewLocator);

Ref<SceneObject> CharacterViewComponents::CharacterRoot() const {
  return RotateTowardsCamera ? &RotateTowardsCamera->Owner() : nullptr;
}

void CharacterViewComponents::SetColor(CharacterColor combatantColor) const {
  SetModelColor(combatantColor);
  SetEffectColor(combatantColor);
}

void CharacterViewComponents::SetModelColor(CharacterColor combatantColor) const {
  // Made on the first call and then shared by all characters.
  static const PropertyId Element("_Element");
  for (const auto& skin : SkinnedMeshRenderers) {
    for (const auto& material : skin->OwnMaterials()) material->SetInt(Element, static_cast<int>(combatantColor));
  }
}

void CharacterViewComponents::SetEffectColor(CharacterColor combatantColor) const {
  if (EffectManager) EffectManager->SetColor(combatantColor);
}

void CharacterViewComponents::SetRotationTowardsCamera(float amount) const {
  if (RotateTowardsCamera) RotateTowardsCamera->Rotate(amount);
}

// Each search result is assigned as it is, so a part that is not found becomes null even if the
// template had named one. The weapon controller keeps its value.
void CharacterViewComponents::GetComponents(CharacterView& owner) {
  SceneObject& root = owner.Owner();
  Animator = root.GetComponentInChildren<AnimationController>();
  TimelineChooser = root.GetComponentInChildren<Game::TimelineChooser>();
  EffectManager = root.GetComponentInChildren<CharacterEffectManager>();
  RotateTowardsCamera = root.GetComponentInChildren<Game::RotateTowardsCamera>();
  CharacterInputEventHandler = root.GetComponentInChildren<Game::CharacterInputEventHandler>();
  SkinnedMeshRenderers = root.GetComponentsInChildren<SkinnedMeshRenderer>();
}

void CharacterViewComponents::AutoSetup(CharacterView& owner) {
  GetComponents(owner);
  SceneObject& root = owner.Owner();
  // The result is dereferenced at once, so the root must have a "Model" before this runs.
  SceneObject& model = *root.Find("Model");
  if (!TimelineChooser) TimelineChooser = root.AddComponent<Game::TimelineChooser>();
  // Has to precede the steps below: the rotation is given this animator, and the weapon controller
  // goes onto the animator's object.
  if (!Animator) Animator = model.AddComponent<AnimationController>();
  // A model without "Reference" gets no rotation component, and `CharacterRoot` then returns null
  // unless one was found elsewhere.
  if (const auto reference = model.Find("Reference"); reference && !RotateTowardsCamera) {
    RotateTowardsCamera = reference->AddComponent<Game::RotateTowardsCamera>();
    RotateTowardsCamera->SetAnimator(Animator);
  }
  if (!EffectManager) EffectManager = CreateChild(root, "Effects")->AddComponent<CharacterEffectManager>();
  // The input handler looks for the collider as soon as it is added.
  GetOrAdd<CapsuleCollider>(model);
  if (!CharacterInputEventHandler) CharacterInputEventHandler = model.AddComponent<Game::CharacterInputEventHandler>();
  // `GetComponents` does not fill this field, so it can be empty although the component exists.
  // `GetOrAdd` prevents a second one.
  if (!WeaponController) WeaponController = GetOrAdd<CharacterWeaponController>(Animator->Owner());
  GetOrAdd<TimelineDirector>(root);
}

void CharacterViewLocatorManager::SetTarget(const Ref<TargetView>& target) const {
  // Copies the position once; the locator does not follow a target that moves later. With a target
  // given, the locator must exist.
  if (target) TargetLocator->Owner().SetPosition(target->Owner().Position());
}

// The landing's end shares the target locator, so a later `SetTarget` with a target moves that end
// too.
void CharacterViewLocatorManager::SetLandingSkillPositions(Vec3 startPosition, Vec3 endPosition) const {
  LandingSkillStartLocator->Owner().SetPosition(startPosition);
  TargetLocator->Owner().SetPosition(endPosition);
}

// The head is replaced even by null, but a locator keeps its old value if none of its type is
// found. If two have the same type, the later one wins.
void CharacterViewLocatorManager::GetComponents(CharacterView& owner) {
  HeadAnchor = owner.Owner().Find("Head");
  for (const auto& locator : owner.Owner().GetComponentsInChildren<CharacterViewLocator>()) {
    switch (locator->IsType()) {
      case LocatorType::Target: TargetLocator = locator; break;
      case LocatorType::CharacterBar: CharacterBarLocator = locator; break;
      case LocatorType::LandingSkillStart: LandingSkillStartLocator = locator; break;
    }
  }
}

void CharacterViewLocatorManager::AutoSetup(CharacterView& owner) {
  GetComponents(owner);
  const auto create = [&](const std::string& name, LocatorType type) {
    const auto locator =
        CreateChild(*CreateChild(owner.Owner(), "Locators"), name)->AddComponent<CharacterViewLocator>();
    // A new locator is of type `Target` until told otherwise, and `GetComponents` sorts by type
    // and not by name.
    locator->SetType(type);
    return locator;
  };
  if (!TargetLocator) {
    TargetLocator = create("TargetLocator", LocatorType::Target);
    TargetLocator->Owner().AddComponent<MultiTargetPreview>();
  }
  if (!CharacterBarLocator) CharacterBarLocator = create("CharacterBarLocator", LocatorType::CharacterBar);
  if (!LandingSkillStartLocator) {
    LandingSkillStartLocator = create("LandingSkillStartLocator", LocatorType::LandingSkillStart);
  }
}

}  // namespace Zendra::Vantorra::Game
