#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "foundation/ui/controls/pooled_rows.h"
#include "platform/container/injected.h"
#include "platform/core/curve.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"

namespace Zendra::Vantorra {
struct Resource;
}

namespace Zendra::Vantorra::Game {
class IGameResourcesIconLoader;
class ISceneObjectPoolService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// A strip of resource icons, which unfolds when there are more than fit into one line.
class ExpandableResources final : public Component {
 public:
  static constexpr std::size_t MaxRewards = 5;

  /// The callback hears whether the strip is unfolding.
  void Initialize(std::function<void(bool)> onExpand = {});
  /// Adds to the rows that are there.
  void SetResources(const std::vector<Resource>& resources);
  void AddRewards(const std::string& iconPath, std::optional<std::string> text);
  /// Returns the rows to their pool and folds the strip at once.
  void ResetResources();
  void KillRewardTweens();

 private:
  void OnShowMoreRewards();
  void MoveAnchorTo(float y);
  void Expand();
  void Shrink();
  void StopScrolling();

  Ref<UiRect> _anchor;
  /// Of the unfolded strip. The viewport grows by as much as the anchor moves.
  float _anchorPositionY = 0;
  Ref<UiRect> _viewport;
  Ref<Image> _viewportBackground;
  bool _useAlphaAnimation = true;
  float _viewportBackgroundAlpha = 0.75f;
  float _animationDuration = 0.4f;
  Curve _animationCurve = Curve::Smooth();
  Ref<ScrollView> _rewardsScrollView;
  Ref<SceneObject> _rewardContainer;
  Ref<ResourceItem> _resourceItemTemplate;
  Ref<Button> _moreButton;

  Injected<ISceneObjectPoolService> _poolService;
  Injected<IGameResourcesIconLoader> _iconLoader;
  float _initialRewardContainerPositionY = 0;
  float _initialRewardContainerHeight = 0;
  bool _expanded = false;
  std::vector<Ref<ResourceItem>> _resources;
  std::function<void(bool)> _onExpandCallback;
  Subscription _click;

  BOOST_DESCRIBE_CLASS(ExpandableResources, (Component), (), (),
                       (_anchor, _anchorPositionY, _viewport, _viewportBackground, _useAlphaAnimation,
                        _viewportBackgroundAlpha, _animationDuration, _animationCurve, _rewardsScrollView,
                        _rewardContainer, _resourceItemTemplate, _moreButton))
};

}  // namespace Zendra::Vantorra::Game::Screens
