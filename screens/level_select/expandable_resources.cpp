/*
 * Lists rewards as pooled rows in a viewport that a button opens and closes. Initialize comes
 * first, as it fills the pool and records the closed position and height to which everything later
 * returns. SetResources adds rows, and ResetResources gives them back and closes the list without
 * animation. Scrolling is allowed only while the list is open or still closing.
 */
#include "screens/level_select/expandable_resources.h"

#include <cmath>
#include <utility>

#include "foundation/loaders/built_in_loaders.h"
#include "foundation/pools/pool_service.h"
#include "platform/assets/register_type.h"
#include "platform/tween/ui_tweens.h"
#include "rules/economy/resource.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(ExpandableResources);

void ExpandableResources::Initialize(std::function<void(bool)> onExpand) {
  // The template's name is the pool's key, and AddRewards asks for rows by the same name.
  _poolService->AddPool(_resourceItemTemplate, _resourceItemTemplate->Owner().Name());
  _click = _moreButton->OnClick.Subscribe([this] { OnShowMoreRewards(); });
  _rewardsScrollView->SetEnabled(false);
  _initialRewardContainerPositionY = _anchor->AnchoredPosition().y;
  _initialRewardContainerHeight = _viewport->SizeDelta().y;
  _onExpandCallback = std::move(onExpand);
}

void ExpandableResources::SetResources(const std::vector<Resource>& resources) {
  // Adds to the rows already there, so a new list needs ResetResources first. Rows beyond
  // MaxRewards are made as well; the button only gives access to them.
  for (const auto& resource : resources) AddRewards(resource.IconAssetPath, std::nullopt);
  _moreButton->Owner().SetActive(resources.size() > MaxRewards);
}

void ExpandableResources::AddRewards(const std::string& iconPath, std::optional<std::string> text) {
  const auto row = _poolService->GetObject<ResourceItem>(_resourceItemTemplate->Owner().Name(), _rewardContainer);
  _resources.push_back(row);
  row->Set(_iconLoader->Load(iconPath), std::move(text));
}

void ExpandableResources::ResetResources() {
  // The list is emptied as it is handed over, so no row is returned twice.
  ReturnAllPoolables(std::exchange(_resources, {}));
  // Comes before the values are set, or running tweens would overwrite them.
  KillRewardTweens();
  _expanded = false;
  _viewportBackground->SetAlpha(0);
  _anchor->SetAnchoredPosition({_anchor->AnchoredPosition().x, _initialRewardContainerPositionY});
  _viewport->SetSizeDelta({_viewport->SizeDelta().x, _initialRewardContainerHeight});
  StopScrolling();
}

void ExpandableResources::KillRewardTweens() {
  KillTweens(&_anchor->Owner());
  KillTweens(&_viewport->Owner());
  KillTweens(_viewportBackground);
  KillTweens(_rewardsScrollView);
}

void ExpandableResources::OnShowMoreRewards() {
  // A second tap may come mid-animation. The new tweens then start from where the old ones
  // stopped, without both pulling at the same values.
  KillRewardTweens();
  _expanded = !_expanded;
  _expanded ? Expand() : Shrink();
  if (_useAlphaAnimation) TweenAlpha(_viewportBackground, _expanded ? _viewportBackgroundAlpha : 0, _animationDuration);
  // Told as the animation starts; ResetResources closes the list without this call.
  if (_onExpandCallback) _onExpandCallback(_expanded);
}

void ExpandableResources::MoveAnchorTo(float y) {
  // The viewport grows by as much as the anchor travels, up or down: 100 high with the anchor
  // going from -50 to 150 gives 300, and the way back gives 100.
  const float height = _initialRewardContainerHeight + std::abs(y - _initialRewardContainerPositionY);
  TweenAnchoredPosition(_anchor, Axis::Y, y, _animationDuration).With(_animationCurve);
  TweenSizeDelta(_viewport, {_viewport->SizeDelta().x, height}, _animationDuration).With(_animationCurve);
}

void ExpandableResources::Expand() {
  MoveAnchorTo(_anchorPositionY);
  _rewardsScrollView->SetEnabled(true);
}

void ExpandableResources::Shrink() {
  MoveAnchorTo(_initialRewardContainerPositionY);
  // The list runs back to its start while it closes, and scrolling is switched off only then.
  TweenProperty(_rewardsScrollView, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition, 1.0f,
                _animationDuration)
      .Then([this] { StopScrolling(); });
}

void ExpandableResources::StopScrolling() {
  _rewardsScrollView->SetEnabled(false);
  _rewardsScrollView->SetNormalizedPosition(1);
}

}  // namespace Zendra::Vantorra::Game::Screens
