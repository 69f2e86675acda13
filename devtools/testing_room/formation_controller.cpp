/*
 * Puts both teams' slots at the places of the chosen formation and then aims again, so that the
 * target display follows them. `Setup` must come first, since `ChangeFormation` uses everything it
 * stores.
 */
#include "devtools/testing_room/formation_controller.h"

#include "platform/assets/register_type.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game::DevTools {

namespace {

void Place(const TestRoomTeamController& team, const TestRoomData::Formation& formation) {
  // Stops at the shorter list: with five slots and three places, the last two slots stay where
  // they were.
  for (std::size_t i = 0; i < std::min(formation.size(), team.Slots().size()); ++i) {
    SceneObject& slot = team.Slots()[i]->Owner();
    slot.SetLocalPosition(formation[i].Position);
    slot.SetLocalEuler(formation[i].Rotation);
  }
}

}  // namespace

REGISTER_TYPE(TestRoomFormationController);

void TestRoomFormationController::Setup(std::shared_ptr<const TestRoomData> data,
                                        Ref<TestRoomTeamController> playerTeam, Ref<TestRoomTeamController> enemyTeam,
                                        Ref<TestRoomTargeting> targeting) {
  _data = std::move(data);
  _playerTeamController = std::move(playerTeam);
  _enemyTeamController = std::move(enemyTeam);
  _testRoomTargeting = std::move(targeting);
}

void TestRoomFormationController::ChangeFormation(bool useCombatFormation) {
  Place(*_playerTeamController,
        useCombatFormation ? _data->AlliesCombatFormation() : _data->AlliesTestSceneFormation());
  Place(*_enemyTeamController,
        useCombatFormation ? _data->EnemiesCombatFormation() : _data->EnemiesTestSceneFormation());
  // Comes after both moves, because the line is drawn from the selected slot's position at this
  // moment.
  _testRoomTargeting->SetTargetingToActiveCharacter();
}

}  // namespace Zendra::Vantorra::Game::DevTools
