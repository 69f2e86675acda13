/*
 * Registers the two components, lets a room collect its references from its children and makes an
 * environment without rooms fail on loading.
 */
#include "combat_scene/environment/environment_settings.h"

#include "platform/animation/animation_controller.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(Room);
REGISTER_TYPE(EnvironmentSettings);

void Room::FindInChildren() {
  Camera = Owner().GetComponentInChildren<Platform::Camera>(Among::All);
  CameraAnchorAnimator = Owner().GetComponentInChildren<AnimationController>(Among::All);
}

void EnvironmentSettings::OnLoaded() {
  // SetRoom takes the first room without checking, so an empty list must fail here.
  if (_rooms.empty()) throw ContentException(Owner().Path() + ": an environment needs a room");
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
