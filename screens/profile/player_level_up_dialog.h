/*
 * Declares the level-up dialog and the view it repeats for each reward.
 */
#pragma once

#include <vector>

#include "foundation/ui/ui_base.h"
#include "platform/container/injected.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Zendra::Vantorra {
// A declaration is enough here, because the type appears only in references. Code that builds or
// reads a quantity needs the full definition.
struct ResourceQuantity;
}

namespace Zendra::Vantorra::Game {
class FtueService;
class IAnalyticsAdapter;
class IGameResourcesIconLoader;
class IPlayerProfileService;
class IResourceService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// The icon and amount of one reward.
class RewardView final : public Component {
 public:
  // Can be called again with another reward, as it overwrites both the icon and the amount.
  void Set(const ResourceQuantity& reward);

 private:
  Ref<Image> _image;
  Ref<Label> _amountText;

  Injected<IResourceService> _resourceService;
  Injected<IGameResourcesIconLoader> _gameResourcesIconLoader;

  BOOST_DESCRIBE_CLASS(RewardView, (Component), (), (), (_image, _amountText))
};

/// Celebrates the player's new level and shows what it gave.
class PlayerLevelUpDialog final : public UiBaseOf<UiState> {
 public:
  // A fixed text, shown the same at every level and not calculated from the player's energy.
  static constexpr const char* EnergyGainText = "Max + 1";

 private:
  void InitializeInternal(UiState& state) override;
  // Does more than log: it can execute the behaviour of the current tutorial step.
  void LogTutorialStepAnalytics();
  void SetRewards(const std::vector<ResourceQuantity>& rewards);

  Ref<Label> _energyText;
  Ref<Label> _levelText;
  /// Shows the first reward, and is copied for the others.
  Ref<RewardView> _rewardView;
  // Hidden as a whole when there are no rewards.
  Ref<SceneObject> _rewardRow;
  Ref<Button> _closeButton;

  Injected<IPlayerProfileService> _playerProfileService;
  Injected<FtueService> _ftueService;
  Injected<IAnalyticsAdapter> _analyticsAdapter;

  BOOST_DESCRIBE_CLASS(PlayerLevelUpDialog, (UiBase), (), (),
                       (_energyText, _levelText, _rewardView, _rewardRow, _closeButton))
};

}  // namespace Zendra::Vantorra::Game::Screens
