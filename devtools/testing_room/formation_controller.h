/*
 * Switches both teams between two sets of slot places and has the selected character aimed again
 * afterwards.
 */
#pragma once

#include <memory>

#include "devtools/testing_room/targeting.h"
#include "devtools/testing_room/team_controller.h"
#include "devtools/testing_room/test_room_data.h"

namespace Zendra::Vantorra::Game::DevTools {

/// Moves the slots between the room's own formation and the battle's.
class TestRoomFormationController final : public Component {
 public:
  // Stores its arguments and moves nothing yet; `ChangeFormation` needs all four.
  void Setup(std::shared_ptr<const TestRoomData> data, Ref<TestRoomTeamController> playerTeam,
             Ref<TestRoomTeamController> enemyTeam, Ref<TestRoomTargeting> targeting);
  // True takes the combat places, false the test scene's, for both teams at once.
  void ChangeFormation(bool useCombatFormation);

 private:
  std::shared_ptr<const TestRoomData> _data;
  Ref<TestRoomTeamController> _playerTeamController;
  Ref<TestRoomTeamController> _enemyTeamController;
  Ref<TestRoomTargeting> _testRoomTargeting;

  BOOST_DESCRIBE_CLASS(TestRoomFormationController, (Component), (), (), ())
};

}  // namespace Zendra::Vantorra::Game::DevTools
