#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/event.h"
#include "foundation/messaging/messages.h"
#include "foundation/namespaces.h"
#include "foundation/ui/ui_id.h"
#include "platform/container/injected.h"
#include "platform/timeline/timeline_director.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra {
struct DungeonResourceCost;
struct Resource;
}  // namespace Zendra::Vantorra

namespace Zendra::Vantorra::Game {
class DungeonModel;
class IGameResourcesIconLoader;
class IMessengerService;
class IResourceService;
class MaterialProperties;
class UiActiveHandler;
class UiMaterialSplit;
namespace Core::Combats {
class BannerStar;
}
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

class AutoCompleteToggle;
class ExpandableResources;

struct LevelSelectCommonItem {
  Ref<Image> LevelImage;
  Ref<Label> Requirements;
};
BOOST_DESCRIBE_STRUCT(LevelSelectCommonItem, (), (LevelImage, Requirements))

/// The card of one campaign level. Its start button publishes a `LevelSelectEventMessage`; while the price cannot be
/// paid, the button looks off and leads to where the price's resource is refilled.
class LevelSelectItem final : public Component {
 public:
  using State = LevelSelectItemState;

  void Initialize();
  /// A level that has not been won yet stays covered, and stars stay hidden, until `CheckAndPlayAnimation`.
  void SetLevel(State state, std::shared_ptr<DungeonModel> dungeon, std::shared_ptr<Sprite> picture,
                const std::vector<Resource>& rewards);
  void CheckAndPlayAnimation();
  /// Lets go of the reward rows and of the balance that the card follows.
  void Clear();

 private:
  void OnDisable() override;
  void SetState(State state);
  void SetCommonInfo(std::shared_ptr<Sprite> picture);
  void SetCost(const DungeonResourceCost& cost);
  void SetAutoButton(bool isAffordable);
  void SetAutoButtonVisual(bool isAuto);
  void PlayStarAnimations();
  void OnAutoHandler();
  int Stars() const;

  Ref<Label> _levelName;
  Ref<Label> _power;
  Ref<SceneObject> _activeLevelObject;
  Ref<SceneObject> _lockedLevelObject;
  LevelSelectCommonItem _activeCommonItem;
  std::vector<Ref<Core::Combats::BannerStar>> _stars;
  Ref<AutoCompleteToggle> _autoCompleteToggle;
  /// The start button, with its looks for quick loot and for a battle.
  Ref<Button> _autoBattleButton;
  /// Optional: makes the button look off while the price cannot be paid. Without one the button is off.
  Ref<UiActiveHandler> _autoBattleActiveHandler;
  /// Where a tap on the start button leads while the price cannot be paid, as the balance's own counter does.
  UiId _refillTargetUi = UiId::ResourceRefillDialog;
  Ref<Image> _autoBattleImage;
  Ref<Label> _autoBattleButtonText;
  std::shared_ptr<Sprite> _autoBattleSprite;
  std::string _autoText;
  std::shared_ptr<Sprite> _activeBattleSprite;
  std::string _activeText;
  Ref<Image> _costIcon;
  Ref<Label> _cost;
  Color _costAvailableColor = Color::White();
  Color _costDisableColor{1, 0, 0, 1};
  Ref<ExpandableResources> _levelScreenRewards;
  Ref<TimelineDirector> _unlockTimelinePlayer;
  Ref<MaterialProperties> _materialProperties;
  Ref<UiMaterialSplit> _uiMaterialSplit;

  Injected<IResourceService> _resourceService;
  Injected<IGameResourcesIconLoader> _iconLoader;
  Injected<IMessengerService> _messengerService;
  State _currentState = State::Locked;
  std::shared_ptr<DungeonModel> _dungeon;
  std::string _costResourceId;
  bool _isAffordable = true;
  Subscriptions _inputs;
  Subscription _balanceChanges;

  BOOST_DESCRIBE_CLASS(LevelSelectItem, (Component), (), (),
                       (_levelName, _power, _activeLevelObject, _lockedLevelObject, _activeCommonItem, _stars,
                        _autoCompleteToggle, _autoBattleButton, _autoBattleActiveHandler, _refillTargetUi,
                        _autoBattleImage, _autoBattleButtonText, _autoBattleSprite, _autoText, _activeBattleSprite,
                        _activeText, _costIcon, _cost, _costAvailableColor, _costDisableColor, _levelScreenRewards,
                        _unlockTimelinePlayer, _materialProperties, _uiMaterialSplit))
};

}  // namespace Zendra::Vantorra::Game::Screens
