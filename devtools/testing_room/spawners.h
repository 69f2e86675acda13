#pragma once

#include <memory>
#include <optional>
#include <string>

#include "commons/event.h"
#include "devtools/testing_room/character_slot.h"
#include "devtools/testing_room/test_room_data.h"
#include "platform/container/injected.h"
#include "platform/scene/world.h"

namespace Zendra::Vantorra::Game::Core::Combats {
class IEnvironmentLoader;
}

namespace Zendra::Vantorra::Game::DevTools {

class TestRoomUI;

class TestRoomCharacterSpawner final : public Component {
 public:
  /// Registers the pool of bars, which a character's presentation cannot do without.
  void Setup();
  void LoadCharacter(Ref<TestRoomCharacterSlot> slot, CharacterEntry entry);

  /// The slot has its character, or was emptied.
  Event<Ref<TestRoomCharacterSlot>> OnCharacterSelected;

 private:
  Routine LoadCharacterFlow(Ref<TestRoomCharacterSlot> slot, CharacterEntry entry);

  Ref<Core::Combats::CharacterBar> _characterBarTemplate;
  Injected<ISceneObjectPoolService> _pools;

  BOOST_DESCRIBE_CLASS(TestRoomCharacterSpawner, (Component), (), (), (_characterBarTemplate))
};

/// Shows either the base room or one battle environment. It loads one at a time, and the last choice wins.
class TestRoomEnvironmentSpawner final : public Component {
 public:
  void Setup(std::shared_ptr<const TestRoomData> data, TestRoomUI& ui);
  /// None for the base room.
  void LoadEnvironment(const std::optional<std::string>& menuName);
  /// Gives up a load that is under way.
  void Terminate();

 private:
  void RemoveActiveEnvironment();
  Task<> LoadAsync(std::string environmentId);

  Ref<SceneObject> _baseRoom;

  Injected<Core::Combats::IEnvironmentLoader> _loader;
  std::shared_ptr<const TestRoomData> _data;
  Ref<Scene> _testRoom;
  std::optional<std::string> _chosenId;
  bool _isLoading = false;
  Subscription _choices;

  BOOST_DESCRIBE_CLASS(TestRoomEnvironmentSpawner, (Component), (), (), (_baseRoom))
};

}  // namespace Zendra::Vantorra::Game::DevTools
