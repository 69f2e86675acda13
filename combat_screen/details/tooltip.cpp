/*
 * Fills a tooltip and places it over a target point. TooltipPresenter moves itself vertically,
 * then its box and arrow are each placed at the point and kept within their parents. It remembers
 * the last titled content, so HasChanged can tell a repeated request from a new one.
 */
#include "combat_screen/details/tooltip.h"

#include <utility>

#include "foundation/presentation/scene_extensions.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(TooltipInfoContainer);
REGISTER_TYPE(TooltipPresenter);

void TooltipInfoContainer::Set(std::string title, std::string description, std::optional<Color> titleColor) {
  // The overload without a title switches this object off, so it has to be switched on again.
  _title->Owner().SetActive(true);
  _title->SetText(std::move(title));
  // Without a colour the title keeps the one it had before.
  if (titleColor) _title->SetColor(*titleColor);
  _description->SetText(std::move(description));
}

void TooltipInfoContainer::Set(std::string description) {
  _title->Owner().SetActive(false);
  _description->SetText(std::move(description));
}

// Needs _transform, which Initialize sets, so that must have run first.
void TooltipInfoContainer::SetPosition(Vec3 targetPosition) { PlaceWithinParent(*_transform, targetPosition); }

void TooltipPresenter::Set(Vec3 targetPosition, const std::string& title, const std::string& description,
                           std::optional<Color> titleColor) {
  _currentPosition = targetPosition;
  _currentTitle = title;
  _currentDescription = description;
  _infoContainer->Set(title, description, titleColor);
  SetPositions(targetPosition);
}

void TooltipPresenter::Set(Vec3 targetPosition, std::string description) {
  _infoContainer->Set(std::move(description));
  SetPositions(targetPosition);
}

bool TooltipPresenter::HasChanged(Vec3 targetPosition, const std::string& title, const std::string& description) const {
  // Positions are compared approximately, so rounding alone does not count as a change.
  return !Approximately(targetPosition, _currentPosition) || title != _currentTitle ||
         description != _currentDescription;
}

void TooltipPresenter::SetPositions(Vec3 targetPosition) {
  // In the parent's space, since the canvas may lean with the battle's camera.
  Vec3 position = Owner().LocalPosition();
  // Only the height follows the target. Sideways the box and the arrow move on their own, so the
  // arrow can stay on the target while the box is held back by an edge.
  position.y = Owner().Parent()->WorldToLocal(targetPosition).y;
  Owner().SetLocalPosition(position);
  // The children are placed after their owner, whose move would otherwise carry them off the
  // target.
  _infoContainer->SetPosition(targetPosition);
  SetArrowPosition(targetPosition);
}

void TooltipPresenter::SetArrowPosition(Vec3 targetPosition) { PlaceWithinParent(*_arrowTransform, targetPosition); }

void PlaceWithinParent(UiRect& rect, Vec3 targetPosition) {
  // The new text may have changed the size, and clamping needs the current one.
  rect.LayOutNow();
  rect.Owner().SetPosition(targetPosition);
  ClampToParent(rect);
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
