/*
 * Declares a button whose state is derived from a dungeon, its cost and a set of named locks.
 */
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/container/injected.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Game {
class DungeonModel;
class IResourceService;
class ResourceCostView;
class ResourceModel;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// Starts the battle. It is enabled while the price can be paid, the requirements hold and nobody has locked it.
class BattlePreparationReadyButton final : public Component {
 public:
  void Initialize(std::shared_ptr<DungeonModel> dungeon, std::function<void()> onClicked);
  // The handlers capture this, so they must be dropped before the component is destroyed.
  void Terminate() { _subscriptions.Clear(); }

  // Locks are held by key, not counted: locking twice with "a" needs one Unlock("a"), while a lock
  // under "b" still keeps the button disabled.
  void Lock(const std::string& key);
  // Unlocking a key that is not held changes nothing.
  void Unlock(const std::string& key);

 private:
  bool ShouldBeEnabled() const;
  void UpdateState();

  Ref<ResourceCostView> _dungeonCostView;
  Ref<Button> _button;
  Ref<SceneObject> _disabledOverlay;

  Injected<IResourceService> _resourceService;
  std::shared_ptr<DungeonModel> _dungeon;
  std::shared_ptr<ResourceModel> _dungeonCostResource;
  // Set together with the cost resource in Initialize, and meaningful only alongside it.
  int _requiredResourceAmount = 0;
  std::set<std::string> _locks;
  Subscriptions _subscriptions;

  BOOST_DESCRIBE_CLASS(BattlePreparationReadyButton, (Component), (), (), (_dungeonCostView, _button, _disabledOverlay))
};

}  // namespace Zendra::Vantorra::Game::Screens
