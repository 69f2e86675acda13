/*
 * Loads characters into slots and battle environments into the world. A character is put in its
 * slot, given a short wait, made ready and then announced. For environments, `_chosenId` holds the
 * latest choice and `_isLoading` keeps a second load from starting beside the first.
 */
#include "devtools/testing_room/spawners.h"

#include "combat_scene/environment/environment_loader.h"
#include "combat_screen/bars/character_bar.h"
#include "devtools/testing_room/ui/test_room_ui.h"
#include "foundation/core/log.h"
#include "foundation/pools/pool_service.h"
#include "platform/assets/register_type.h"
#include "platform/scene/scene_object.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game::DevTools {

namespace {

// Must stay below the 0.35 seconds after which `TestRoomController` sets up aiming at the first
// characters.
constexpr float LoadSeconds = 0.25f;

}  // namespace

REGISTER_TYPE(TestRoomCharacterSpawner);
REGISTER_TYPE(TestRoomEnvironmentSpawner);

void TestRoomCharacterSpawner::Setup() {
  _pools->AddPool(_characterBarTemplate, Core::Combats::CharacterBar::PoolName);
}

void TestRoomCharacterSpawner::LoadCharacter(Ref<TestRoomCharacterSlot> slot, CharacterEntry entry) {
  StartRoutine(LoadCharacterFlow(std::move(slot), entry));
}

Routine TestRoomCharacterSpawner::LoadCharacterFlow(Ref<TestRoomCharacterSlot> slot, CharacterEntry entry) {
  slot->LoadCharacter(entry);
  co_await WaitSeconds(LoadSeconds);
  slot->CharacterLoaded();
  OnCharacterSelected(slot);
}

void TestRoomEnvironmentSpawner::Setup(std::shared_ptr<const TestRoomData> data, TestRoomUI& ui) {
  _data = std::move(data);
  _testRoom = Owner().OwningScene();
  _choices = ui.OnEnvironmentSelected.Subscribe([this](const auto& menuName) { LoadEnvironment(menuName); });
}

void TestRoomEnvironmentSpawner::LoadEnvironment(const std::optional<std::string>& menuName) {
  _chosenId = menuName ? _data->GetEnvironmentAssetNameByMenuName(*menuName) : std::nullopt;
  _baseRoom->SetActive(!_chosenId);
  // The load under way picks up the new choice when it ends: if B is chosen while A loads, A is
  // removed once loaded and B is loaded next.
  if (_isLoading) return;
  RemoveActiveEnvironment();
  if (_chosenId) LoadAsync(*_chosenId);
}

void TestRoomEnvironmentSpawner::Terminate() { _loader->Release(); }

void TestRoomEnvironmentSpawner::RemoveActiveEnvironment() {
  World& world = SystemOf<World>();
  // With the test room active there is nothing to unload; another active scene is taken to be the
  // environment.
  if (&world.ActiveScene() == _testRoom.Get()) return;
  world.UnloadScene(world.ActiveScene().Name());
  world.SetActiveScene(*_testRoom);
}

// Works on its own copy of the id, since `_chosenId` can change during the wait.
Task<> TestRoomEnvironmentSpawner::LoadAsync(std::string environmentId) {
  _isLoading = true;
  try {
    co_await _loader->LoadAsync(environmentId);
  } catch (const OperationCanceledException&) {
    co_return;
  } catch (const std::exception& error) {
    Log::Instance().Error("The environment " + environmentId + " could not be loaded.", error);
    // Dropping the failed choice makes the comparison below fail, so the base room comes back; a
    // newer choice is kept and loaded.
    if (_chosenId == environmentId) _chosenId.reset();
  }
  _isLoading = false;
  if (_chosenId == environmentId) co_return;

  RemoveActiveEnvironment();
  _baseRoom->SetActive(!_chosenId);
  if (_chosenId) LoadAsync(*_chosenId);
}

}  // namespace Zendra::Vantorra::Game::DevTools
