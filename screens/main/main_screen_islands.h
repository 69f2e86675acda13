#pragma once

#include <functional>
#include <string>
#include <vector>

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/container/injected.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Game {
class DungeonService;
class IIslandService;
class IUiService;
class UiActiveHandler;
struct GlobalStateService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// Whether the player has won the dungeon that opens the island, if there is one.
bool ShouldIslandBeActive(const std::string& islandId, IIslandService& islandService, DungeonService& dungeonService);

/// The button of one campaign island.
class MainScreenIslandView final : public Component {
 public:
  const std::string& IslandId() const { return _islandId; }
  void Initialize(std::function<void(const std::string& islandId)> onClicked);
  void SetActive(bool value);

 private:
  static bool IsSolmaraVersion();
  void SwitchToSolmaraObjectsIfPresent();

  std::string _islandId;
  Ref<Button> _button;
  Ref<UiActiveHandler> _activeHandler;
  Subscription _click;

  BOOST_DESCRIBE_CLASS(MainScreenIslandView, (Component), (), (), (_islandId, _button, _activeHandler))
};

/// Locks the islands that the player has not reached, and opens the levels of the others.
class MainScreenIslandsPresenter final : public Component {
 public:
  void Initialize();
  void Refresh();

 private:
  void OnIslandClicked(const std::string& islandId);

  std::vector<Ref<MainScreenIslandView>> _islands;

  Injected<IIslandService> _islandService;
  Injected<DungeonService> _dungeonService;
  Injected<GlobalStateService> _globalStateService;
  Injected<IUiService> _uiService;

  BOOST_DESCRIBE_CLASS(MainScreenIslandsPresenter, (Component), (), (), (_islands))
};

}  // namespace Zendra::Vantorra::Game::Screens
