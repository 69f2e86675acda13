/*
 * Declares the component that shows one event and reacts to a tap on it. Setup has to run first:
 * until then the id is empty and no click is connected. The services are only forward declared, so
 * a source file that calls them includes their headers itself.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/container/injected.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Game {
class ApiGatewayClient;
class DungeonService;
class IAssetBundleService;
class IIslandService;
class IslandModel;
class IUiService;
class LootTableService;
struct GlobalStateService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// The banner of one event, with the time until it starts or ends as of the moment when it was set up.
class IslandPanelItemView final : public Component {
 public:
  // The bundle that holds the banners; the name of the sprite within it is derived from the
  // island's asset id.
  static constexpr const char* PANEL_SPRITE_ASSET_BUNDLE_NAME = "Main_Screen_Banner";

  /// Without `useButton`, taps go to what lies around the panel.
  void Setup(const IslandModel& model, bool useButton);
  /// The island's id.
  const std::string& Identifier() const { return _identifier; }
  UiRect& GetUiRect() const { return UiRect::Of(Owner()); }

 private:
  void ShowCountdown(const IslandModel& model);
  void OnButtonClick(const std::string& identifier);
  bool HasLevelsThatPayTokens(const IslandModel& island) const;

  Ref<Image> _eventImage;
  Ref<Label> _eventNameText;
  Ref<Label> _eventDescriptionText;
  Ref<Label> _eventMissingTimeText;
  // Active while there is a start or an end time to show.
  Ref<SceneObject> _eventMissingSceneObject;
  Ref<Button> _eventButton;
  // Goes with an end time, as the icon below goes with a start time.
  Ref<SceneObject> _availableTimerIcon;
  Ref<SceneObject> _lockedTimerIcon;

  Injected<IAssetBundleService> _assetBundleService;
  Injected<IIslandService> _islandService;
  Injected<DungeonService> _dungeonService;
  Injected<LootTableService> _lootTableService;
  Injected<GlobalStateService> _globalStateService;
  Injected<ApiGatewayClient> _gateway;
  Injected<IUiService> _uiService;
  // Written by Setup and read at the moment of a tap, not when the click is connected.
  std::string _identifier;
  // Its handler captures this panel, so the subscription must not outlive it.
  Subscription _click;

  // Lists the references to scene objects only. A new one must be added here too, or reflection
  // will not see it.
  BOOST_DESCRIBE_CLASS(IslandPanelItemView, (Component), (), (),
                       (_eventImage, _eventNameText, _eventDescriptionText, _eventMissingTimeText,
                        _eventMissingSceneObject, _eventButton, _availableTimerIcon, _lockedTimerIcon))
};

}  // namespace Zendra::Vantorra::Game::Screens
