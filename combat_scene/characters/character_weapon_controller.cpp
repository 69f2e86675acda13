/*
 * Pulls weapons from the hand towards a world pose after animation, and undoes that at the start
 * of the next frame. `OnLateUpdate` saves the hand pose and blends; `OnUpdate` restores it, so
 * pulls do not add up from frame to frame.
 */
#include "combat_scene/characters/character_weapon_controller.h"

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(CharacterWeaponController);

void CharacterWeaponController::Weapon::SetToWorldSpace() const {
  WorldNode->SetRotation(WeaponNode->Rotation());
  WorldNode->SetPosition(WeaponNode->Position());
}

void CharacterWeaponController::Weapon::Update() {
  if (Lerp <= 0 || !WeaponNode || !WorldNode) return;
  PoseInHand = {WeaponNode->LocalPosition(), WeaponNode->LocalRotation()};
  // With `Lerp` at 0.25, a weapon at x = 0 and a world node at x = 4, the weapon lands at x = 1.
  WeaponNode->SetPosition(Platform::Lerp(WeaponNode->Position(), WorldNode->Position(), Lerp));
  WeaponNode->SetRotation(Slerp(WeaponNode->Rotation(), WorldNode->Rotation(), Lerp));
}

void CharacterWeaponController::Weapon::ReturnToHand() {
  // Taking the pose out means it is restored once; after frames without a pull, nothing is
  // written.
  const auto pose = std::exchange(PoseInHand, std::nullopt);
  if (!pose || !WeaponNode) return;
  WeaponNode->SetLocalPosition(pose->first);
  WeaponNode->SetLocalRotation(pose->second);
}

void CharacterWeaponController::SetActiveWeaponArtActive() {
  for (const auto& art : _weaponArts) {
    // If several are active the last wins; if none is, the earlier choice stays.
    if (art && art->IsActiveInHierarchy()) _activeWeaponArt = art;
  }
}

void CharacterWeaponController::SetWeaponArtActive(bool shouldBeActive) {
  if (_activeWeaponArt) _activeWeaponArt->SetActive(shouldBeActive);
}

void CharacterWeaponController::OnUpdate() {
  _leftWeapon.ReturnToHand();
  _rightWeapon.ReturnToHand();
}

void CharacterWeaponController::OnLateUpdate() {
  _leftWeapon.Update();
  _rightWeapon.Update();
}

}  // namespace Zendra::Vantorra::Game
