#pragma once

#include <vector>

#include "combat_scene/model/namespaces.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {
class Camera;
}

namespace Zendra::Vantorra::Game::Core::Combats {

using Places = std::vector<Ref<SceneObject>>;

/// Where a team stands, slot by slot.
struct TeamSpawnPoint {
  Places SpawnPoints;
};
BOOST_DESCRIBE_STRUCT(TeamSpawnPoint, (), (SpawnPoints))

struct LocatorPoint {
  Places Locators;
};
BOOST_DESCRIBE_STRUCT(LocatorPoint, (), (Locators))

/// The battle's stage. It moves from room to room with its camera and everybody on it.
class DungeonSettings final : public Component {
 public:
  Ref<Camera> CombatCamera;
  /// Carries the camera, and the framings that it follows.
  Ref<SceneObject> CameraRig;
  /// The heroes' points share a parent, which slides when they run out.
  TeamSpawnPoint PlayerSpawnPoints;
  TeamSpawnPoint EnemySpawnPoints;
  LocatorPoint StartLandingSkillLocators;
  LocatorPoint EndLandingSkillLocators;

  BOOST_DESCRIBE_CLASS(DungeonSettings, (Component),
                       (CombatCamera, CameraRig, PlayerSpawnPoints, EnemySpawnPoints, StartLandingSkillLocators,
                        EndLandingSkillLocators),
                       (), ())
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
