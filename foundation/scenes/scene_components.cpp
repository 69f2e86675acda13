/*
 * Small components that scenes are put together from: loading a further scene, switching off
 * surplus cameras, and turning or adjusting objects every frame. They work independently of one
 * another, each driven by its own wake, start or update.
 */
#include "foundation/scenes/scene_components.h"

#include <cmath>

#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/camera.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(LoadAnotherScene);
REGISTER_TYPE(DisableCameraOnSceneLoad);
REGISTER_TYPE(LookAtCamera);
REGISTER_TYPE(VerticalAspect);
REGISTER_TYPE(Rotator);

void LoadAnotherScene::LoadScene() { StartRoutine(LoadAndActivate()); }

void LoadAnotherScene::OnWake() {
  if (_loadOnAwake) LoadScene();
}

Routine LoadAnotherScene::LoadAndActivate() {
  auto& world = SystemOf<World>();
  co_await world.LoadScene(_sceneName, _mode);
  const auto scene = world.FindScene(_sceneName);
  // Without a scene of that name after the load, the active scene and the cameras stay as they
  // are.
  if (!scene) co_return;
  world.SetActiveScene(*scene);
  if (!_removeCamerasInScene) co_return;
  for (const auto& root : scene->Roots()) {
    for (const auto& camera : root->GetComponentsInChildren<Camera>()) camera->SetEnabled(false);
  }
}

void DisableCameraOnSceneLoad::OnWake() {
  // A scene that is alone counts as one, so its camera object stays on.
  if (SystemOf<World>().Scenes().size() > 1) Owner().SetActive(false);
}

void LookAtCamera::OnStart() { _currentCamera = Camera::Main(); }

void LookAtCamera::OnUpdate() {
  if (_currentCamera) Owner().LookAt(_currentCamera->Owner().Position());
}

void VerticalAspect::OnUpdate() {
  const auto main = Camera::Main();
  if (!main) return;
  // The camera takes a vertical angle, so the horizontal one is converted through the aspect: 90
  // degrees at an aspect of 2 gives a half height of 0.5, thus about 53 degrees.
  const float halfHeight = std::tan(glm::radians(_horizontalFOV) / 2) / main->Aspect();
  Owner().GetComponent<Camera>()->SetFieldOfView(glm::degrees(2 * std::atan(halfHeight)));
}

void Rotator::OnUpdate() {
  // Scaling by the frame's time keeps the speed independent of the frame rate; normalising stops
  // rounding errors from building up.
  Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * FromEuler(_rotation * Time().Delta)));
}

}  // namespace Zendra::Vantorra::Game
