#pragma once

#include <memory>

#include "commons/event.h"
#include "devtools/testing_room/interaction_controller.h"
#include "devtools/testing_room/test_room_data.h"
#include "foundation/scenes/scene_base.h"
#include "platform/container/injected.h"

namespace Zendra::Vantorra::Game::DevTools {

class TestRoomAutoCombatDirector;
class TestRoomCharacterSpawner;
class TestRoomEnvironmentSpawner;
class TestRoomFormationController;
class TestRoomTargeting;

/// The root of the scene "TestingRoom", where characters perform without a battle, a server or a player's data.
class TestRoomController final : public SceneBaseOf<SceneContext> {
 public:
  TestRoomInteractionController& InteractionController() { return _interactionController; }
  void LoadCharacter(Ref<TestRoomCharacterSlot> slot, CharacterEntry entry);
  void Terminate() override;

 private:
  Routine InitializeInternal(std::shared_ptr<SceneContext> context) override;
  void OnDestroy() override;
  void HideScreenLayer();
  Routine CreateCharacters();
  void CharacterCreated(const Ref<TestRoomCharacterSlot>& slot);
  /// The slot that the panel shows: until one is selected, the player's first.
  Ref<TestRoomCharacterSlot> ShownSlot() const;

  Ref<TestRoomUI> _ui;
  Ref<TestRoomTargeting> _targetingDisplay;
  Ref<TestRoomAutoCombatDirector> _autoCombat;
  Ref<TestRoomCharacterSpawner> _characterSpawner;
  Ref<TestRoomEnvironmentSpawner> _environmentSpawner;
  Ref<TestRoomFormationController> _formationController;
  Ref<TestRoomTeamController> _playerTeam;
  Ref<TestRoomTeamController> _enemyTeam;
  std::shared_ptr<TestRoomData> _data;

  Injected<IUiService> _uiService;
  TestRoomInteractionController _interactionController;
  Ref<SceneObject> _screenLayer;
  Subscriptions _subscriptions;

  BOOST_DESCRIBE_CLASS(TestRoomController, (SceneBase), (), (),
                       (_ui, _targetingDisplay, _autoCombat, _characterSpawner, _environmentSpawner,
                        _formationController, _playerTeam, _enemyTeam, _data))
};

}  // namespace Zendra::Vantorra::Game::DevTools
