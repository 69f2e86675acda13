/*
 * Loads a battle's environments, shows the one asked for and parents the stage to its first room.
 * Initialize must supply the stage before LoadAsync, which ends in SetRoom, and LoadAsync fills
 * the id list that later switches walk.
 */
#include "combat_scene/environment/environment_presentation.h"

#include "combat_scene/environment/environment_loader.h"
#include "platform/tasks/unless_canceled.h"
#include "platform/tween/pose_tweens.h"

namespace Zendra::Vantorra::Game::Core::Combats {

Task<> EnvironmentPresentation::LoadAsync(std::vector<std::string> environmentIds, std::string defaultEnvironmentId) {
  if (environmentIds.empty()) throw ArgumentException("A battle needs an environment.", "environmentIds");
  if (defaultEnvironmentId.empty()) defaultEnvironmentId = environmentIds.front();
  // Copied before the next line moves the parameter away, because EnableEnvironment needs the ids
  // at each later switch.
  _environmentIds = environmentIds;
  co_await UnlessCanceled(_loader->LoadAsync(std::move(environmentIds), defaultEnvironmentId), _terminated.Token());
  SetRoom(defaultEnvironmentId);
}

void EnvironmentPresentation::Terminate() {
  _terminated.Cancel();
  _loader->Release();
}

void EnvironmentPresentation::SetRoom(const std::string& environmentId) {
  EnableEnvironment(environmentId);
  // Looked up only after the switch above, so that it finds the environment just enabled.
  const Ref<Room> room = FindActiveEnvironment()->Rooms().front();
  _stage->Owner().SetParent(room->RoomTransform);
  room->Owner().SetActive(true);
}

void EnvironmentPresentation::RunPlayerSpawnPoints() {
  const auto group = _stage->PlayerSpawnPoints.SpawnPoints.at(0)->Parent();
  const Vec3 start = group->LocalPosition();
  // A group resting at z = 2 slides to -3, then jumps back to 2.
  TweenLocalPosition(group, Axis::Z, start.z - RunOffset, RunDuration).Then([group, start] {
    group->SetLocalPosition(start);
  });
}

void EnvironmentPresentation::Hide() { EnableEnvironment({}); }

void EnvironmentPresentation::EnableEnvironment(const std::string& environmentId) {
  // Walks the whole list, so the previous environment goes off in the same pass; an id outside it
  // turns them all off.
  for (const std::string& id : _environmentIds) _loader->ActivateEnvironment(id, id == environmentId);
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
